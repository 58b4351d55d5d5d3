/*
 * Reduces colours to what limited outputs can show: a grey level, a cell of a ramp or a named
 * colour.
 */
#include "charts/style/color.h"

#include <algorithm>
#include <cmath>

#include "engine/base/number.h"

namespace norvu::inline charts {

namespace {

struct named_color {
  std::string_view name;
  int red, green, blue;
};

constexpr named_color idraw_colors[] = {
    {"Black", 0, 0, 0},
    {"Brown", 42240, 10752, 10752},
    {"Red", 65280, 0, 0},
    {"Orange", 52224, 12800, 12800},
    {"Yellow", 65280, 65280, 0},
    {"Green", 0, 65280, 0},
    {"Blue", 0, 0, 65280},
    {"Indigo", 48896, 0, 65280},
    {"Violet", 20224, 12032, 20224},
    {"White", 65535, 65535, 65535},
    {"LtGray", 50000, 50000, 50000},
    {"DkGray", 33000, 33000, 33000},
};

}  // namespace

// The weights add up to 1, so components of 0 to 1 give a luminance in the same range; full red
// gives 0.30.
double gcolor_luminance(color_rgb color) {
  return 0.30 * color.red + 0.59 * color.green + 0.11 * color.blue;
}

int ramp_index(double position) {
  // Position 32 would be one past the last cell, so it gives 31.
  return std::clamp(num_to_int(position), 0, ramp_count - 1);
}

std::string_view idraw_color_name(color_rgb color) {
  const auto distance = [&](const named_color& named) {
    constexpr double full = 65535;
    return std::abs(color.red - named.red / full) + std::abs(color.green - named.green / full) +
           std::abs(color.blue - named.blue / full);
  };
  const auto nearer = [&](const auto& a, const auto& b) { return distance(a) < distance(b); };
  return std::min_element(std::begin(idraw_colors), std::end(idraw_colors), nearer)->name;
}

}  // namespace norvu::inline charts
