/*
 * Draws a point list as a line, on a surface or in PostScript. Both ways ask the list for its
 * coordinates under the view and repeat the first point at the end if the line is closed. On a
 * surface, runs are projected, smoothed if the brush says so and drawn one by one, with markers on
 * top. On paper, smoothing comes before projection, and long paths are stroked in parts.
 */
#include "charts/objects/line.h"

#include "charts/chart_surface.h"
#include "charts/geometry/spline.h"
#include "files/print/postscript.h"

namespace norvu::inline charts {

namespace {

/// Printers limit the length of a path, so a line is stroked after so many points.
constexpr std::size_t points_per_path = 500;

/// The points, cut before each that starts a run.
std::vector<std::vector<vec3>> runs_of(const std::vector<vec3>& points) {
  std::vector<std::vector<vec3>> runs;
  for (const vec3& point : points) {
    if (runs.empty() || point.starts_run) runs.emplace_back();
    runs.back().push_back(point);
  }
  return runs;
}

}  // namespace

std::vector<device_point> line_func::pixels_of(const std::vector<vec3>& points, const xform& view) {
  std::vector<device_point> pixels;
  for (const vec3& point : points) {
    const device_point pixel = xform_project(view, point);
    // Just neighbours are compared, so a line may still come back to an earlier pixel.
    if (pixels.empty() || pixel != pixels.back()) pixels.push_back(pixel);
  }
  return pixels;
}

void line_func::paint(const xform& view, const draw_target& target) const {
  std::vector<vec3> points = points_.coordinates(view);
  // Taken before the closing point is added, so that the first point does not get a second marker.
  const std::size_t count = points.size();
  if (count == 0) return;

  if (!line_style_is_none(*brush_.style)) {
    if (closed_) points.push_back(points.front());
    for (const std::vector<vec3>& run : runs_of(points)) {
      std::vector<device_point> pixels = pixels_of(run, view);
      if (brush_.spline) pixels = line_smooth_points(pixels);
      if (pixels.size() >= 2) target.surface.draw_lines(pixels, brush_.color, *brush_.style);
    }
  }
  if (marker_is_none(*brush_.marker)) return;
  for (std::size_t i = 0; i < count; ++i) {
    if (points[i].starts_run) continue;
    target.surface.draw_marker(xform_project(view, points[i]), brush_.color, *brush_.marker);
  }
}

void line_func::write_stroke_attributes(ps_ctx& ps) const {
  if (line_style_is_none(*brush_.style)) return;
  ps_set_color(ps, brush_.color.index);
  ps_set_line_width_int(ps, brush_.width);
  ps_line_style(ps, brush_.style->index);
}

void line_func::postscript(const xform& view, ps_ctx& ps) const {
  if (line_style_is_none(*brush_.style)) return;
  std::vector<vec3> points = points_.coordinates(view);
  if (points.empty()) return;
  if (closed_) points.push_back(points.front());
  if (brush_.spline) points = line_bezier_points(points);
  for (vec3& point : points) point = paper_point(view, point);

  // A curve takes two control points and an end, so the ends lie at 3, 6, 9 and so on.
  const std::size_t stride = brush_.spline ? 3 : 1;
  ps_moveto(ps, points[0].x, points[0].y);
  for (std::size_t i = stride; i < points.size(); i += stride) {
    const vec3& end = points[i];
    if (brush_.spline) {
      const vec3 &first = points[i - 2], &second = points[i - 1];
      ps_curveto(ps, first.x, first.y, second.x, second.y, end.x, end.y);
    } else {
      ps_lineto(ps, end.x, end.y);
    }
    // The first cut falls at i = 500 with stride 1 and at 501 with stride 3. The last point is
    // left to the stroke after the loop, so 501 straight points stay whole and 502 are cut.
    if (i % points_per_path < stride && i + 1 < points.size()) {
      write_stroke_attributes(ps);
      ps_stroke(ps);
      // The next path starts where this one ended, or the line would have a gap.
      ps_moveto(ps, end.x, end.y);
    }
  }
  // The last piece of a path that was cut would be closed on its own start.
  if (closed_ && points.size() <= points_per_path + 1) ps_closepath(ps);
  write_stroke_attributes(ps);
  ps_stroke(ps);
}

line_func line_segment(const vec3& from, const vec3& to, const line_brush& brush) {
  return {{from, to}, brush};
}

line_func arc_line_new(const vec3& centre, double radius, double from, double to,
                       const line_brush& brush) {
  point_list points;
  arc_points_add(points, centre, radius, from, to);
  return {std::move(points), brush};
}

}  // namespace norvu::inline charts
