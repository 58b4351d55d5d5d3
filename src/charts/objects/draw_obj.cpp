/*
 * Holds the fallbacks for operations that a class leaves unanswered, and the visibility test that
 * draw makes before it calls paint.
 */
#include "charts/objects/draw_obj.h"

#include <algorithm>

#include "charts/chart_error.h"

namespace norvu::inline charts {

// NOLINTNEXTLINE(performance-unnecessary-value-param): a sink that the overrides move from
void draw_obj::append(drawing) {
  unanswered();
}
void draw_obj::transform(const xform&) {
  unanswered();
}
void draw_obj::rotate(const projection&) {
  unanswered();
}
void draw_obj::print(std::string&) const {
  unanswered();
}

void draw_obj::unanswered() const {
  graph_error(report_level::notice, class_name(), message::unknown_object_command);
}

bool draw_obj::hit(const box3d& device_box, const xform& view) const {
  // Pixel extents are included, or a text whose position is just outside the box would vanish
  // although part of it shows.
  return box3d_overlap(xform_apply_box(view, bound(view, extents::pixels)), device_box);
}

void draw_obj::draw(const xform& view, const draw_target& target) const {
  if (!target.visible || hit(*target.visible, view)) paint(view, target);
}

// Holds a real object, so calls through -> need no null check; only a moved-from drawing has none.
drawing::drawing() : drawing{nullobj_func{}} {}

vec3 paper_point(const xform& view, const vec3& point) {
  constexpr float limit = 1e6;
  const vec3 image = xform_apply(view, point);
  // An x of 2500000 becomes 1000000. The result has z = 0 and no flags.
  return {std::clamp(image.x, -limit, limit), std::clamp(image.y, -limit, limit)};
}

}  // namespace norvu::inline charts
