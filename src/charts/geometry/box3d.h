#pragma once

#include "charts/geometry/vec3.h"

namespace norvu::inline charts {

/// An axis-aligned box; empty until something is put into it.
struct box3d {
  vec3 min{};
  vec3 max{-1, -1, -1};
  bool valid = false;

  double width() const { return double{max.x} - min.x; }
  double height() const { return double{max.y} - min.y; }
};

/// A point of a box in fractions of its size: (0, 0) is the lower left corner, (1, 1) the upper
/// right. Values beyond those reach outside it.
struct box_fraction {
  double x;
  double y;
};

/// A stretch of one axis.
struct value_range {
  float min;
  float max;
};

/// One of the three coordinates: `point.*coordinate`.
using box_coordinate = float vec3::*;

inline constexpr box3d box3d_unit{{0, 0, 0}, {1, 1, 1}, true};

/// The box with these opposite corners.
box3d box3d_between(const vec3& a, const vec3& b);

vec3 box3d_point(const box3d& box, box_fraction at);
value_range box3d_range(const box3d& box, box_coordinate coordinate);
void box3d_set_range(box3d& box, box_coordinate coordinate, value_range range);

/// A range without extent is widened around its value, by enough to show in single precision.
value_range range_widened(value_range range);

/// Gives the box an extent on every axis; an empty one becomes -0.5..0.5.
box3d box3d_pad(box3d box);

box3d box3d_extend(const box3d& box, const vec3& point);
box3d box3d_union(const box3d& a, const box3d& b);
box3d box3d_intersect(const box3d& a, const box3d& b);

/// Touching counts.
bool box3d_overlap(const box3d& a, const box3d& b);

}  // namespace norvu::inline charts
