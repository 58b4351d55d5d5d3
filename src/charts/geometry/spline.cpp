/*
 * Draws smooth curves through given points with natural cubic splines. X and Y are each treated as
 * a function of the point's number, which lets a curve turn back on itself. One function samples
 * the curve as pixels, the other expresses it exactly as Bezier control points.
 */
#include "charts/geometry/spline.h"

namespace norvu::inline charts {

namespace {

constexpr int samples_per_stretch = 10;

/// One coordinate of the curve.
class spline {
 public:
  // Needs at least two points, which both callers ensure; with one, `last - 1` in the solver would
  // wrap around.
  template <class Point, class Coordinate>
  spline(std::span<const Point> points, Coordinate Point::*coordinate) {
    values_.reserve(points.size());
    for (const Point& point : points) values_.push_back(point.*coordinate);
    solve_second_derivatives();
  }

  /// The value at fraction `t` of the stretch from point `i` to the next.
  double value(std::size_t i, double t) const {
    const double s = 1 - t;
    // A straight line plus a cubic term that is 0 at `t` = 0 and 1, so the curve meets the given
    // points.
    return values_[i] + t * (values_[i + 1] - values_[i]) +
           ((s * s * s - s) * bends_[i] + (t * t * t - t) * bends_[i + 1]) / 6;
  }

  // A Bezier curve leaves its start with three times the distance to the first control point,
  // hence a third of the slope.
  double first_control(std::size_t i) const { return values_[i] + slope(i) / 3; }
  double second_control(std::size_t i) const {
    return values_[i] + 2 * slope(i) / 3 + bends_[i] / 6;
  }

 private:
  double slope(std::size_t i) const {
    return values_[i + 1] - values_[i] - bends_[i] / 3 - bends_[i + 1] / 6;
  }

  /// The tridiagonal system b[i-1] + 4 b[i] + b[i+1] = 6 (second difference), with b = 0 at the
  /// ends.
  void solve_second_derivatives() {
    const std::size_t last = values_.size() - 1;
    std::vector<double> factors(values_.size());
    bends_.resize(values_.size());
    // The zeros at index 0 spare the first row a special case. The values 0, 1, 0 give a
    // difference of -2, a factor of 1/4 and a bend of -3.
    for (std::size_t i = 1; i < last; ++i) {
      const double difference = values_[i + 1] - 2 * values_[i] + values_[i - 1];
      factors[i] = 1 / (4 - factors[i - 1]);
      bends_[i] = (6 * difference - bends_[i - 1]) * factors[i];
    }
    // Substitutes backwards, from the second to last point, as each bend needs the finished one
    // after it. For two points neither loop runs, and the line stays straight.
    for (std::size_t i = last - 1; i > 0; --i) bends_[i] -= factors[i] * bends_[i + 1];
  }

  std::vector<double> values_;
  std::vector<double> bends_;
};

}  // namespace

std::vector<device_point> line_smooth_points(std::span<const device_point> points) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const spline x{points, &device_point::x};
  const spline y{points, &device_point::y};

  std::vector<device_point> samples{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Starts at 1 because the stretch's first point is already in the list.
    for (int step = 1; step <= samples_per_stretch; ++step) {
      const double t = static_cast<double>(step) / samples_per_stretch;
      const device_point sample = device_point_at(x.value(i, t), y.value(i, t));
      // Neighbouring samples often round to the same pixel, which is kept once.
      if (sample != samples.back()) samples.push_back(sample);
    }
  }
  return samples;
}

std::vector<vec3> line_bezier_points(std::span<const vec3> points) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const spline x{points, &vec3::x};
  const spline y{points, &vec3::y};

  // The start, then three points for each stretch: 4 points give 10. The given points are copied,
  // not recomputed, so they stay exact.
  std::vector<vec3> controls{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    controls.emplace_back(x.first_control(i), y.first_control(i));
    controls.emplace_back(x.second_control(i), y.second_control(i));
    controls.push_back(points[i + 1]);
  }
  return controls;
}

}  // namespace norvu::inline charts
