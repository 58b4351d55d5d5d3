#pragma once

#include <limits>

// Chart geometry is kept in single precision and computed in double, with y pointing up.

namespace norvu::inline charts {

inline constexpr double chart_pi = 3.14159265358979323846;

/// No number in a chart's data is larger in magnitude.
inline constexpr float chart_infinity = 1e37F;
inline constexpr float chart_epsilon = 1e-37F;

/// Rounds to single precision. The result is always finite, so no chart holds anything else.
constexpr float chart_float(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return largest;
  if (value < -largest) return -largest;
  return value == value ? static_cast<float>(value) : 0;
}

struct vec3 {
  constexpr vec3() = default;
  constexpr vec3(double x, double y, double z = 0)
      : x{chart_float(x)}, y{chart_float(y)}, z{chart_float(z)} {}

  float x = 0;
  float y = 0;
  float z = 0;
  bool keep_x = false;      ///< No transform changes x.
  bool keep_y = false;      ///< No transform changes y.
  bool starts_run = false;  ///< In a line: not joined to the point before it.
};

vec3 vec3_add(const vec3& a, const vec3& b);
vec3 vec3_sub(const vec3& a, const vec3& b);
vec3 vec3_scale(const vec3& a, double factor);
vec3 vec3_cross(const vec3& a, const vec3& b);
double vec3_dot(const vec3& a, const vec3& b);

/// The point at that distance and angle from `centre`.
vec3 vec3_polar(const vec3& centre, double radius, double angle);

/// The unit vector. One without length is reported.
vec3 vector_norm(const vec3& a);

/// How squarely light from (0, -1, 1) falls on a quadrilateral: -1..1.
double quad_light(const vec3& p1, const vec3& p2, const vec3& p3, const vec3& p4);

}  // namespace norvu::inline charts
