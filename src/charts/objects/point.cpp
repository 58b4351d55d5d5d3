/*
 * Projects a tack's point, and turns the painting of a selpoint into an entry in the pick list.
 */
#include "charts/objects/point.h"

#include "charts/geometry/projection.h"

namespace norvu::inline charts {

void tack_func::rotate(const projection& by) {
  at_ = by.project_3d(at_);
}

void selpoint_func::paint(const xform& view, const draw_target& target) const {
  target.picks.add({xform_project(view, at_), cells_});
}

}  // namespace norvu::inline charts
