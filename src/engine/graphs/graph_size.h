#pragma once

#include <algorithm>

#include "engine/base/number.h"

namespace norvu::inline engine {

inline constexpr int graph_max_pixels = 8000;

/// A graph's stored width or height in pixels, given the standard font's character width or line
/// height. Any stored value gives 1..8000, and a size taken from pixels gives those pixels back.
constexpr int graph_pixel_length(float stored, int pixels_per_unit) {
  constexpr double rounding_allowance = 0.001;
  const double pixels = static_cast<double>(stored) * pixels_per_unit + rounding_allowance;
  return std::clamp(num_to_int(pixels), 1, graph_max_pixels);
}

}  // namespace norvu::inline engine
