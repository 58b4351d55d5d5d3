/*
 * Moves, measures and draws a shape together with the content it confines. On the screen a
 * rectangular clip is set before the content is drawn and cleared after it; on paper the shape's
 * path becomes the clip, between a save and a restore of the graphics state.
 */
#include "charts/objects/clip.h"

#include "charts/chart_surface.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

void clip_func::transform(const xform& by) {
  shape_.transform(by);
  content_->transform(by);
}

box3d clip_func::bound(const xform& view, extents with) const {
  return box3d_intersect(shape_.bound(view, with), content_->bound(view, with));
}

void clip_func::paint(const xform& view, const draw_target& target) const {
  constexpr int margin = 5;
  const box3d box = xform_apply_box(view, shape_.bound(view, extents::pixels));
  const device_point corner = device_point_at(box.min.x, box.min.y);
  const device_point size = device_point_at(box.width(), box.height());
  // The margin is added on both sides: a box that starts at 20 and is 100 wide gives a clip from
  // 15, 110 wide.
  target.surface.set_clip(
      device_rect{corner.x - margin, corner.y - margin, size.x + 2 * margin, size.y + 2 * margin});
  content_->draw(view, target);
  target.surface.set_clip(std::nullopt);
}

void clip_func::postscript(const xform& view, ps_ctx& ps) const {
  ps_gsave(ps);
  shape_.write_path(view, ps);
  ps_clip_path(ps);
  content_->postscript(view, ps);
  ps_restore(ps);
}

}  // namespace norvu::inline charts
