/*
 * Supplies the points of lines and polygons. With a reference, points_ holds fractions, which
 * coordinates() turns into places in the box measured under the view. Without one, it holds
 * coordinates that transform() and rotate() change directly. The arc function appends to a list
 * that may already hold points.
 */
#include "charts/objects/point_list.h"

#include <cmath>

#include "charts/geometry/projection.h"

namespace norvu::inline charts {

namespace {

box3d box_around(const std::vector<vec3>& points) {
  box3d box;
  for (const vec3& point : points) box = box3d_extend(box, point);
  return box;
}

/// The angle, raised by whole turns until it is not below `least`.
double raised_to(double angle, double least) {
  constexpr double turn = 2 * chart_pi;
  // For an angle of 90 degrees and a least of 270, ceil(180 / 360) = 1 turn is added, which gives
  // 450.
  return angle >= least ? angle : angle + std::ceil((least - angle) / turn) * turn;
}

}  // namespace

point_list::point_list(drawing reference, std::initializer_list<vec3> fractions)
    : points_{fractions}, reference_{std::make_shared<const drawing>(std::move(reference))} {}

void point_list::transform(const xform& by) {
  // Fractions must stay as they are; the points get their place from the reference's box.
  if (reference_) return;
  for (vec3& point : points_) point = xform_apply(by, point);
}

void point_list::rotate(const projection& by) {
  if (reference_) return;
  for (vec3& point : points_) point = by.project_3d(point);
}

box3d point_list::bound(const xform& view, extents with) const {
  return reference_ ? box_around(coordinates(view, with)) : box_around(points_);
}

std::vector<vec3> point_list::coordinates(const xform& view, extents with) const {
  if (!reference_) return points_;
  const box3d box = (*reference_)->bound(view, with);
  // Callers have to cope with an empty result even when points_ holds fractions.
  if (!box.valid) return {};
  std::vector<vec3> points;
  for (const vec3& fraction : points_) points.push_back(box3d_point(box, {fraction.x, fraction.y}));
  return points;
}

point_list rect_points(const vec3& a, const vec3& b) {
  return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
}

point_list margin_points(drawing reference) {
  return {std::move(reference), {{-0.1, -0.1}, {-0.1, 1.1}, {1.1, 1.1}, {1.1, -0.1}}};
}

void arc_points_add(point_list& points, const vec3& centre, double radius, double from, double to) {
  constexpr double five_degrees = 0.0872664625997165;
  from = raised_to(from, 0);
  to = raised_to(to, from);
  // From 0 to 12 degrees the loop adds 0, 5 and 10, and the line after it adds 12. Equal angles
  // give a single point.
  for (double angle = from; angle < to; angle += five_degrees) {
    points.add(vec3_polar(centre, radius, angle));
  }
  points.add(vec3_polar(centre, radius, to));
}

}  // namespace norvu::inline charts
