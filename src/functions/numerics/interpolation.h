#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace norvu::inline functions {

/// The coordinates along one side of a table, which are meant to ascend.
class interpolation_axis {
 public:
  explicit interpolation_axis(std::vector<double> knots);

  /// The first i with knot i <= x <= knot i + 1.
  std::optional<std::size_t> segment_of(double x) const;

  /// The value at x of the line that has the given values at the ends of a segment.
  double interpolate(std::size_t segment, double x, double at_start, double at_end) const;

 private:
  std::vector<double> knots_;
  bool ascending_;
};

}  // namespace norvu::inline functions
