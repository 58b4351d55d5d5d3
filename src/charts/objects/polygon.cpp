/*
 * Fills closed outlines, shades them by their slope and makes areas that can be picked. Painting
 * and PostScript fill first and then hand over to line_func, so the outline lies on top.
 * shade_by_light() takes its normal from plane_norm() and overwrites the fill colour, so it has to
 * run before drawing. A selpoly paints nothing and passes its vertices to the pick list.
 */
#include "charts/objects/polygon.h"

#include <algorithm>

#include "charts/chart_error.h"
#include "charts/chart_surface.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

namespace {

/// The longest of the vectors that `measure` makes of the points; of equals, the first.
template <class Measure>
vec3 longest(std::span<const vec3> points, Measure measure) {
  vec3 best;
  for (const vec3& point : points) {
    const vec3 candidate = measure(vec3_sub(point, points.front()));
    if (vec3_dot(candidate, candidate) > vec3_dot(best, best)) best = candidate;
  }
  return best;
}

}  // namespace

poly_func::poly_func(point_list points, const line_brush& outline, const fill_brush& fill)
    : copyable{std::move(points), outline} {
  // The fill runs straight from point to point, and a smoothed outline would leave its edge.
  brush_.spline = false;
  closed_ = true;
  fill_ = fill;
}

void poly_func::shade_by_light(std::span<const color_cell> shades) {
  if (shades.size() < 3) return;
  const vec3 view = vector_norm({0, 1, -1});
  const auto normal = plane_norm(points_.coordinates({}), view);
  if (!normal) return;
  // The normal is turned towards the view, so the product lies between 0 and 1. With eight shades,
  // 0 gives position 4, 0.5 gives 6 and 1 gives 8, which the minimum brings back to index 7.
  const double position = (vec3_dot(*normal, view) + 1) * static_cast<double>(shades.size()) / 2;
  fill_.color = shades[std::min(static_cast<std::size_t>(position), shades.size() - 1)];
}

void poly_func::paint(const xform& view, const draw_target& target) const {
  if (!fill_pattern_is_none(*fill_.pattern)) {
    const std::vector<device_point> pixels = pixels_of(points_.coordinates(view), view);
    if (pixels.size() >= 3) target.surface.fill_polygon(pixels, fill_.color, *fill_.pattern);
  }
  line_func::paint(view, target);
}

void poly_func::write_path(const xform& view, ps_ctx& ps) const {
  const std::vector<vec3> points = points_.coordinates(view);
  for (const vec3& point : points) {
    const vec3 at = paper_point(view, point);
    ps_put_point(ps, at.x, at.y);
  }
  ps_put_int(ps, static_cast<int>(points.size()));
}

void poly_func::postscript(const xform& view, ps_ctx& ps) const {
  if (!fill_pattern_is_none(*fill_.pattern) && !points_.empty()) {
    write_stroke_attributes(ps);
    // Set after the stroke attributes, since those select a colour of their own.
    ps_set_rgb(ps, fill_.color.rgb.red, fill_.color.rgb.green, fill_.color.rgb.blue);
    write_path(view, ps);
    ps_patch(ps);
  }
  line_func::postscript(view, ps);
}

void selpoly_func::paint(const xform& view, const draw_target& target) const {
  std::vector<pick_vertex> vertices;
  for (const vec3& point : points_.coordinates(view)) {
    // All vertices carry the same cells, so the pick does not depend on which one is nearest.
    vertices.push_back({xform_project(view, point), cells_});
  }
  target.picks.add(vertices);
}

poly_func rect_new(const vec3& a, const vec3& b, const line_brush& outline,
                   const fill_brush& fill) {
  return poly_func{rect_points(a, b), outline, fill};
}

poly_func wedge_new(const vec3& centre, double radius, double from, double to,
                    const line_brush& outline, const fill_brush& fill) {
  // Starting at the centre gives the closed outline its two radii.
  point_list points{centre};
  arc_points_add(points, centre, radius, from, to);
  return poly_func{std::move(points), outline, fill};
}

std::optional<vec3> plane_norm(std::span<const vec3> points, const vec3& view) {
  // Taking the longest offset and then the longest product keeps away from nearly collinear
  // points. For (0,0,0), (2,0,0), (2,1,0) and (0,1,0), along is (2,1,0) and the normal (0,0,-2)
  // before scaling. Points on one line leave a zero product and so no normal.
  const vec3 along = longest(points, [](const vec3& offset) { return offset; });
  const vec3 normal =
      longest(points, [&](const vec3& offset) { return vec3_cross(along, offset); });
  if (vec3_dot(normal, normal) == 0) {
    graph_error(report_level::notice_once, "plane_norm", message::too_few_plane_points);
    return std::nullopt;
  }
  return vec3_scale(vector_norm(normal), vec3_dot(normal, view) < 0 ? -1 : 1);
}

}  // namespace norvu::inline charts
