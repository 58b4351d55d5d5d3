/*
 * Vector arithmetic that computes in double and rounds in the vec3 constructor, which also keeps
 * the results finite. They are new vectors, so the keep_x, keep_y and starts_run flags of the
 * operands are lost.
 */
#include "charts/geometry/vec3.h"

#include <cmath>

#include "charts/chart_error.h"

namespace norvu::inline charts {

vec3 vec3_add(const vec3& a, const vec3& b) {
  return {double{a.x} + b.x, double{a.y} + b.y, double{a.z} + b.z};
}

vec3 vec3_sub(const vec3& a, const vec3& b) {
  return {double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z};
}

vec3 vec3_scale(const vec3& a, double factor) {
  return {a.x * factor, a.y * factor, a.z * factor};
}

vec3 vec3_cross(const vec3& a, const vec3& b) {
  return {double{a.y} * b.z - double{a.z} * b.y, double{a.z} * b.x - double{a.x} * b.z,
          double{a.x} * b.y - double{a.y} * b.x};
}

double vec3_dot(const vec3& a, const vec3& b) {
  return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

vec3 vec3_polar(const vec3& centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

vec3 vector_norm(const vec3& a) {
  double length = std::sqrt(vec3_dot(a, a));
  if (length <= chart_epsilon) {
    graph_error(report_level::notice_once, "vector_norm", message::zero_length_vector);
    // Avoids a division by zero: a zero vector stays zero, and one of length 1e-38 comes back with
    // length 0.1, not 1.
    length = chart_epsilon;
  }
  return vec3_scale(a, 1 / length);
}

double quad_light(const vec3& p1, const vec3& p2, const vec3& p3, const vec3& p4) {
  const vec3 edges[] = {vec3_sub(p1, p4), vec3_sub(p2, p1), vec3_sub(p3, p2), vec3_sub(p4, p3)};
  vec3 normal;
  for (int i = 0; i < 4; ++i) {
    // Two successive edges give the normal at the corner between them, and the modulus pairs the
    // last edge with the first. Normalising before adding gives each corner the same weight,
    // however long its edges are.
    normal = vec3_add(normal, vector_norm(vec3_cross(edges[i], edges[(i + 1) % 4])));
  }
  return vec3_dot(vector_norm(normal), vector_norm({0, -1, 1}));
}

}  // namespace norvu::inline charts
