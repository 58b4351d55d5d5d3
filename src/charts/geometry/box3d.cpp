/*
 * Builds, combines and measures axis-aligned boxes. The `valid` flag, not the corners, tells
 * whether a box holds something; union, intersection and padding test it first or discard their
 * result by it. Extending by a point is a union with a box of no size, and the overlap test is an
 * intersection whose box is dropped.
 */
#include "charts/geometry/box3d.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline charts {

namespace {

vec3 lower_corner(const vec3& a, const vec3& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

vec3 upper_corner(const vec3& a, const vec3& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

// The corners may come in any order, as they are sorted for each axis separately.
box3d box3d_between(const vec3& a, const vec3& b) {
  return {lower_corner(a, b), upper_corner(a, b), true};
}

vec3 box3d_point(const box3d& box, box_fraction at) {
  // A fraction of 0.25 on 10..30 gives 15, and 1.5 gives 40. Z takes no part.
  return {(1 - at.x) * box.min.x + at.x * box.max.x, (1 - at.y) * box.min.y + at.y * box.max.y};
}

value_range box3d_range(const box3d& box, box_coordinate coordinate) {
  return {box.min.*coordinate, box.max.*coordinate};
}

void box3d_set_range(box3d& box, box_coordinate coordinate, value_range range) {
  box.min.*coordinate = range.min;
  box.max.*coordinate = range.max;
}

value_range range_widened(value_range range) {
  if (std::abs(double{range.max} - range.min) > chart_epsilon) return range;
  // 7..7 becomes 6.5..7.5. Beyond 50000 the margin grows with the value, to 10 at a million, since
  // a fixed half would in time be lost to rounding.
  const double margin = std::max(0.5, std::abs(range.min) * 1e-5);
  return {chart_float(range.min - margin), chart_float(range.max + margin)};
}

box3d box3d_pad(box3d box) {
  if (!box.valid) box = box3d_between({}, {});
  for (const box_coordinate coordinate : {&vec3::x, &vec3::y, &vec3::z}) {
    box3d_set_range(box, coordinate, range_widened(box3d_range(box, coordinate)));
  }
  return box;
}

box3d box3d_extend(const box3d& box, const vec3& point) {
  return box3d_union(box, box3d_between(point, point));
}

box3d box3d_union(const box3d& a, const box3d& b) {
  // The corners of an empty box must not be compared, or they would pull the result towards the
  // origin.
  if (!a.valid) return b;
  if (!b.valid) return a;
  return {lower_corner(a.min, b.min), upper_corner(a.max, b.max), true};
}

box3d box3d_intersect(const box3d& a, const box3d& b) {
  const vec3 min = upper_corner(a.min, b.min);
  const vec3 max = lower_corner(a.max, b.max);
  // The comparisons are strict, so 0..2 and 2..5 share the valid range 2..2.
  if (!a.valid || !b.valid || min.x > max.x || min.y > max.y || min.z > max.z) return {};
  return {min, max, true};
}

bool box3d_overlap(const box3d& a, const box3d& b) {
  return box3d_intersect(a, b).valid;
}

}  // namespace norvu::inline charts
