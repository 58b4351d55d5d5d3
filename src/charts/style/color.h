#pragma once

#include <array>
#include <string_view>

#include "engine/graphs/graph_codes.h"

namespace norvu::inline charts {

/// Components 0..1.
struct color_rgb {
  float red = 0;
  float green = 0;
  float blue = 0;

  bool operator==(const color_rgb&) const = default;
};

struct color_cell {
  color_rgb rgb;
  /// The sheet's colour 1..63; 0 for a colour that is known only by its components.
  int index = 0;

  bool operator==(const color_cell&) const = default;
};

inline constexpr color_rgb rgb_white{1, 1, 1};

inline constexpr int series_color_count = 13;

/// The colour number that the datasets or slices of a chart take in turn, from colour 3 on.
constexpr int series_color(int index) {
  return graph_color::first_series + index % series_color_count;
}

double gcolor_luminance(color_rgb color);

inline constexpr int ramp_count = 32;
using color_ramp = std::array<color_cell, ramp_count>;

/// The cell at `position` 0..32 of a ramp, or at its nearer end.
int ramp_index(double position);

/// The nearest of the twelve colours that editable PostScript knows by name.
std::string_view idraw_color_name(color_rgb color);

}  // namespace norvu::inline charts
