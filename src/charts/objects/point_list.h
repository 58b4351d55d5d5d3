#pragma once

#include <vector>

#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// The points of a line or polygon. They are either fixed, or given as fractions of another
/// object's box and so follow it under every view.
class point_list {
 public:
  point_list() = default;
  point_list(std::initializer_list<vec3> points) : points_{points} {}
  explicit point_list(std::vector<vec3> points) : points_{std::move(points)} {}
  point_list(drawing reference, std::initializer_list<vec3> fractions);

  void add(const vec3& point) { points_.push_back(point); }
  bool empty() const { return points_.empty(); }

  void transform(const xform& by);
  void rotate(const projection& by);
  box3d bound(const xform& view, extents with) const;
  void print(std::string& out) const;

  /// The coordinates that the points have under the view, which is not yet applied to them.
  std::vector<vec3> coordinates(const xform& view, extents with = extents::pixels) const;

 private:
  std::vector<vec3> points_;
  std::shared_ptr<const drawing> reference_;
};

/// The corners of a rectangle, from `a` and first along x.
point_list rect_points(const vec3& a, const vec3& b);

/// The corners of a margin around the object, a tenth of its size wide.
point_list margin_points(drawing reference);

/// Adds a point every five degrees of the arc, and its end. The angles are in radians, and the arc
/// runs counter-clockwise.
void arc_points_add(point_list& points, const vec3& centre, double radius, double from, double to);

}  // namespace norvu::inline charts
