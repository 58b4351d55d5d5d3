/*
 * Sets a marker of fixed pixel size with its hot spot on a point. Transforms move the point and
 * carry a direction along, from which turned() tells whether the marker lies on its side. If so,
 * the box swaps its axes, the surface gets the alternate marker and paper gets a rotation.
 */
#include "charts/objects/marker.h"

#include <utility>

#include "charts/chart_surface.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

void pinned_obj::transform(const xform& by) {
  at_ = xform_apply(by, at_);
  // Subtracting the image of the origin cancels a shift: moved by (5, 0), the direction gives (6,
  // 0) - (5, 0) = (1, 0).
  direction_ = vec3_sub(xform_apply(by, direction_), xform_apply(by, {}));
}

box3d mark_func::bound(const xform& view, extents with) const {
  if (with == extents::positions) return box3d_between(at_, at_);
  const marker_picture& picture = style_->picture;
  // With a width of 9 and a hot_x of 4, the box runs from -4 to 5 around the point.
  vec3 corner(-picture.hot_x, -picture.hot_y);
  vec3 opposite(picture.width - picture.hot_x, picture.height - picture.hot_y);
  if (turned(view)) {
    std::swap(corner.x, corner.y);
    std::swap(opposite.x, opposite.y);
  }
  return xform_pixel_box(view, at_, box3d_between(corner, opposite));
}

void mark_func::paint(const xform& view, const draw_target& target) const {
  if (marker_is_none(*style_)) return;
  target.surface.draw_marker(xform_project(view, at_), color_,
                             turned(view) ? marker_get(style_->alternate) : *style_);
}

void mark_func::postscript(const xform& view, ps_ctx& ps) const {
  if (marker_is_none(*style_)) return;
  const vec3 at = paper_point(view, at_);
  ps_gsave(ps);
  ps_set_color(ps, color_.index);
  // The origin goes to the point first, so that the rotation turns about it.
  ps_translate(ps, at.x, at.y);
  if (turned(view)) ps_rotate(ps, 90);
  ps_marker(ps, style_->index);
  ps_restore(ps);
}

}  // namespace norvu::inline charts
