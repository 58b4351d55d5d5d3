/*
 * Passes each operation on to the members in order, drawing them under a view that applies the
 * list's own transform before the caller's.
 */
#include "charts/objects/display_list.h"

namespace norvu::inline charts {

void displist_func::rotate(const projection& by) {
  for (drawing& member : members_) member->rotate(by);
}

box3d displist_func::bound(const xform& view, extents with) const {
  const xform inner = xform_compose(own_, view);
  box3d box;
  for (const drawing& member : members_) box = box3d_union(box, member->bound(inner, with));
  // Members are measured under the full view, which pixel sizes depend on, but their boxes are in
  // the list's inner coordinates. This step takes the union to those of the parent.
  return xform_apply_box(own_, box);
}

void displist_func::paint(const xform& view, const draw_target& target) const {
  const xform inner = xform_compose(own_, view);
  for (const drawing& member : members_) member->draw(inner, target);
}

void displist_func::postscript(const xform& view, ps_ctx& ps) const {
  const xform inner = xform_compose(own_, view);
  for (const drawing& member : members_) member->postscript(inner, ps);
}

}  // namespace norvu::inline charts
