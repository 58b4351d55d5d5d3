/*
 * Pixel points, sizes and rectangles, with the conversion from computed positions to points.
 */
#pragma once

#include <cstdint>

namespace norvu::inline charts {

struct device_point {
  std::int16_t x;
  std::int16_t y;

  bool operator==(const device_point&) const = default;
};

struct device_size {
  int width;
  int height;

  bool operator==(const device_size&) const = default;
};

struct device_rect {
  int x;
  int y;
  int width;
  int height;
};

/// The pixel of a position, which is truncated and held to -4000..4000.
constexpr device_point device_point_at(double x, double y) {
  const auto pixel = [](double position) {
    constexpr double limit = 4000;
    // Limiting comes before the cast, because a value outside the 16-bit range has no defined
    // conversion. 12.9 becomes 12, -12.9 becomes -12, and a NaN fails both comparisons and ends at
    // -4000.
    return static_cast<std::int16_t>(position > limit    ? limit
                                     : position > -limit ? position
                                                         : -limit);
  };
  return {pixel(x), pixel(y)};
}

}  // namespace norvu::inline charts
