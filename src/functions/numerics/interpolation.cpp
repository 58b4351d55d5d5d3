/*
 * Finds the table segment that holds a coordinate and interpolates linearly in it, with a shortcut
 * for knots that ascend.
 */
#include "functions/numerics/interpolation.h"

#include <algorithm>
#include <utility>

namespace norvu::inline functions {

interpolation_axis::interpolation_axis(std::vector<double> knots)
    : knots_(std::move(knots)), ascending_(std::is_sorted(knots_.begin(), knots_.end())) {}

std::optional<std::size_t> interpolation_axis::segment_of(double x) const {
  if (knots_.size() < 2) return std::nullopt;

  std::size_t segment = 0;
  if (ascending_) {
    const auto ends = knots_.begin() + 1;
    // Skips the segments that end before x: with knots 1, 2, 4 and x = 3 it starts at segment 1.
    // The scan below still checks both bounds, and does the whole search when the knots are out of
    // order.
    segment = static_cast<std::size_t>(std::lower_bound(ends, knots_.end(), x) - ends);
  }
  for (; segment + 1 < knots_.size(); ++segment) {
    if (knots_[segment] <= x && x <= knots_[segment + 1]) return segment;
  }
  return std::nullopt;
}

double interpolation_axis::interpolate(std::size_t segment, double x, double at_start,
                                       double at_end) const {
  const double slope = (at_end - at_start) / (knots_[segment + 1] - knots_[segment]);
  return at_start + slope * (x - knots_[segment]);
}

}  // namespace norvu::inline functions
