/*
 * Projects points of a box onto a picture plane. The constructor derives two unit vectors square
 * to the view, and `project_3d` scales a point to the unit cube and takes its components along
 * them.
 */
#include "charts/geometry/projection.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline charts {

namespace {

constexpr double degree = chart_pi / 180;

vec3 view_direction(double theta, double phi) {
  const auto direction = [](double around, double up) {
    return vec3{std::cos(around) * std::cos(up), std::sin(around) * std::cos(up), std::sin(up)};
  };
  const vec3 wanted = direction(theta, phi);
  // The constructor divides by `y`. If that is nearly 0, the angles are limited to 1..89 and
  // -89..-1 degrees, where it cannot vanish.
  if (std::abs(wanted.y) > 1e-6) return wanted;
  return direction(std::clamp<double>(chart_float(theta), degree, 89 * degree),
                   std::clamp<double>(chart_float(phi), -89 * degree, -degree));
}

}  // namespace

projection::projection(const box3d& box, double theta, double phi) : box_{box} {
  const vec3 view = vector_norm(view_direction(theta, phi));
  // Square to the view, as x * 1 + y * (-x / y) is 0, and level, as its z is 0.
  horizontal_ = vector_norm({1, -double{view.x} / view.y, 0});
  vertical_ = vec3_cross(horizontal_, view);
}

vec3 projection::project_3d(const vec3& point) const {
  const vec3 size = vec3_sub(box_.max, box_.min);
  // A flat axis would mean a division by zero below.
  if (size.x == 0 || size.y == 0 || size.z == 0) return {point.x, point.z};

  // Both axes of the picture are square to the view, so the depth of the point drops out.
  const vec3 offset = vec3_sub(point, box_.min);
  // The box's centre maps to the origin, its lower corner to -0.5 on each axis.
  const vec3 from_centre{double{offset.x} / size.x - 0.5, double{offset.y} / size.y - 0.5,
                         double{offset.z} / size.z - 0.5};
  return {vec3_dot(horizontal_, from_centre), vec3_dot(vertical_, from_centre)};
}

}  // namespace norvu::inline charts
