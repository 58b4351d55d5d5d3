/*
 * Places one measured piece of a label on the device and turns it with the view. Measuring,
 * painting and printing all start from `device_offset`, so they agree on where the piece lies.
 */
#include "charts/objects/text.h"

#include "charts/chart_surface.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

vec3 text_func::device_offset(const xform& view, double along, double below) const {
  along += piece_.along;
  below += piece_.below;
  // Device y grows downward, so in turned text "along" runs up and "below" runs to the right: 10
  // along and 3 below become (3, -10).
  return turned(view) ? vec3{below, -along} : vec3{along, below};
}

vec3 text_func::device_start(const xform& view) const {
  return vec3_add(paper_point(view, at_), device_offset(view, 0, 0));
}

box3d text_func::bound(const xform& view, extents with) const {
  // The extent of a text is in pixels, so it adds nothing when only data positions are asked for.
  if (with == extents::positions) return {};
  const text_metrics& metrics = piece_.metrics;
  return xform_pixel_box(view, at_,
                         box3d_between(device_offset(view, 0, -metrics.ascent),
                                       device_offset(view, metrics.width, metrics.descent)));
}

void text_func::paint(const xform& view, const draw_target& target) const {
  if (piece_.text.empty()) return;
  const vec3 start = device_start(view);
  target.surface.draw_text(device_point_at(start.x, start.y), piece_.text, turned(view),
                           style_.color, style_.font);
}

void text_func::postscript(const xform& view, ps_ctx& ps) const {
  if (piece_.text.empty()) return;
  const vec3 start = device_start(view);
  // The move, turn, colour and font chosen for this piece end with the restore.
  ps_gsave(ps);
  ps_set_color(ps, style_.color.index);
  ps_set_font(ps, {style_.font.family, style_.font.style, style_.font.size});
  ps_translate(ps, start.x, start.y);
  // This matrix takes the x axis to the y axis, a quarter turn about the start point, which the
  // translation has just made the origin.
  if (turned(view)) ps_concat(ps, 0, 1, -1, 0, 0, 0);
  ps_show(ps, piece_.text, 0, 0);
  ps_restore(ps);
}

}  // namespace norvu::inline charts
