/*
 * Looks up sheet colours and builds colour ramps. A ramp takes its stops and base colour from
 * `gradient_of`, and asks the surface for each cell's mixed colour. Cells that are refused borrow
 * from a neighbour.
 */
#include "charts/chart_surface.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/graphs/graph_codes.h"
#include "engine/sheet/attributes.h"

namespace norvu::inline charts {

namespace {

constexpr color_rgb flat_stops[] = {rgb_white, rgb_white};
constexpr color_rgb light_stops[] = {{0, 0, 0}, rgb_white};
constexpr color_rgb height_stops[] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1},
                                      {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

/// Colours to pass through, each multiplied by the base colour.
struct gradient {
  std::span<const color_rgb> stops;
  color_rgb base;

  color_rgb at(int cell) const {
    const std::size_t intervals = stops.size() - 1;
    const double position = static_cast<double>(cell * intervals) / (ramp_count - 1);
    // Six stops make 5 intervals, and the position runs from 0 to 5. The cap keeps the last cell
    // in interval 4, fully at its far end, instead of reading a stop past the last.
    const std::size_t from = std::min(static_cast<std::size_t>(position), intervals - 1);
    const double onward = position - static_cast<double>(from);
    const auto mix = [&](float color_rgb::*part) {
      const double mixed = stops[from].*part * (1 - onward) + stops[from + 1].*part * onward;
      return static_cast<float>(mixed * base.*part);
    };
    return {mix(&color_rgb::red), mix(&color_rgb::green), mix(&color_rgb::blue)};
  }
};

gradient gradient_of(int shade, color_rgb base, bool monochrome) {
  const bool black = std::max({base.red, base.green, base.blue}) < 0.01;
  if (shade == graph_shade::light) {
    // Black times any stop stays black, so a black base is replaced by white and the ramp runs
    // through greys.
    return {monochrome ? flat_stops : light_stops, black ? rgb_white : base};
  }
  if (shade == graph_shade::by_height && !monochrome) return {height_stops, rgb_white};
  return {flat_stops, base};
}

// Cells 0 and `ramp_count - 1` end the search without being tested, so there is always an answer.
// For cell 8 with neighbours at 6 and 11 it is 6; a tie goes to the lower one.
int nearest_allocated(const std::array<bool, ramp_count>& allocated, int cell) {
  int below = cell - 1;
  while (below > 0 && !allocated[below]) --below;
  int above = cell + 1;
  while (above < ramp_count - 1 && !allocated[above]) ++above;
  return cell - below <= above - cell ? below : above;
}

}  // namespace

color_cell gcolor_get(chart_surface& surface, int index) {
  index = std::clamp(index, 1, max_color);
  return {surface.sheet_color(index), index};
}

color_ramp gcolor_ramp_alloc(chart_surface& surface, int shade, color_rgb base) {
  const gradient shades = gradient_of(shade, base, surface.monochrome());
  color_ramp ramp;
  std::array<bool, ramp_count> allocated{};
  const auto allocate = [&](int cell) {
    ramp[cell].rgb = shades.at(cell);
    return allocated[cell] = surface.allocate_color(ramp[cell].rgb);
  };

  // The two ends come first because the search for a neighbour may stop at them. They keep their
  // computed colour even if it was refused.
  allocate(0);
  allocate(ramp_count - 1);
  // Each pass fills the middles between the cells of earlier passes. A ramp of 8 would go 4, then
  // 2 and 6, then 1, 3 and 5.
  for (int step = ramp_count; step >= 2; step /= 2) {
    for (int cell = step / 2; cell < ramp_count - 1; cell += step) {
      if (!allocate(cell)) ramp[cell] = ramp[nearest_allocated(allocated, cell)];
    }
  }
  return ramp;
}

}  // namespace norvu::inline charts
