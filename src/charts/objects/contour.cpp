#include "charts/objects/contour.h"

#include <algorithm>
#include <cmath>

#include "charts/objects/polygon.h"
#include "engine/base/number.h"

namespace norvu::inline charts {

namespace {

/// Where the edge from `from` to `to` passes through the level.
vec3 intersect_points(const vec3& from, const vec3& to, double level) {
  const double part = (level - from.z) / (double{to.z} - from.z);
  return {from.x + part * (double{to.x} - from.x), from.y + part * (double{to.y} - from.y), level};
}

}  // namespace

const color_cell& contour_bands::level_colour(double height) const {
  if (hi == lo) return ramp[ramp_count / 2];
  const double band = std::floor((std::clamp(height, lo, hi) - lo) / step());
  return ramp[ramp_index(band * ramp_count / count)];
}

void contour_func::for_each_shape(const shape_visitor& visit) const {
  grid_.for_each_facet([&](const auto& facet, int, int) { visit_facet(facet, visit); });
}

/// Each half is filled in its lowest band, and the higher ones are painted over it in turn.
void contour_func::visit_facet(const height_grid::corners& facet,
                               const shape_visitor& visit) const {
  const vec3 &q0 = facet[0]->point, &q1 = facet[1]->point;
  const vec3 &q2 = facet[2]->point, &q3 = facet[3]->point;
  for (const auto& [u, v, w] : {triangle{q0, q1, q2}, triangle{q0, q2, q3}}) {
    visit(poly_func{{u, v, w}, {}, fill_solid(bands_.level_colour(std::min({u.z, v.z, w.z})))});
  }

  const auto [lowest, highest] = std::minmax({q0.z, q1.z, q2.z, q3.z});
  if (bands_.hi == bands_.lo || lowest > bands_.hi || highest < bands_.lo) return;
  const double step = bands_.step();
  const int first = std::max(0, num_to_int((lowest - bands_.lo) / step));
  const int last = std::min(bands_.count, num_to_int(std::ceil((highest - bands_.lo) / step)));
  for (int level = first; level <= last; ++level) {
    visit_level({q0, q3, q2}, bands_.lo + level * step, visit);
    visit_level({q0, q2, q1}, bands_.lo + level * step, visit);
  }
}

/// Gives the part of the triangle above the level, and the line along which it is cut.
void contour_func::visit_level(triangle corners, double level, const shape_visitor& visit) const {
  auto& [u, v, w] = corners;
  const auto up = [&](const vec3& corner) { return corner.z >= level; };
  if (up(u) == up(w) && up(v) == up(w)) return;
  if (up(u) != up(v)) std::swap(w, up(u) != up(w) ? u : v);

  // Now w is alone on its side of the level.
  const vec3 p1 = intersect_points(w, u, level);
  const vec3 p2 = intersect_points(w, v, level);
  const fill_brush fill = fill_solid(bands_.level_colour(level + bands_.step() / 2));
  visit(poly_func{up(w) ? point_list{p1, p2, w} : point_list{p1, p2, v, u}, {}, fill});
  visit(line_segment(p1, p2, lines_));
}

void contour_func::paint(const xform& view, const draw_target& target) const {
  const draw_target whole{target.surface, target.picks};
  for_each_shape([&](const draw_obj& shape) { shape.draw(view, whole); });
  grid_.for_each_facet(
      [&](const auto& facet, int, int) { target.picks.add(facet_vertices(facet, view)); });
}

void contour_func::postscript(const xform& view, ps_ctx& ps) const {
  for_each_shape([&](const draw_obj& shape) { shape.postscript(view, ps); });
}

}  // namespace norvu::inline charts
