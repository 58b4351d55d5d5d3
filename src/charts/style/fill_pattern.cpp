/*
 * Keeps the fill patterns in a constant table and finds them by number or by luminance.
 */
#include "charts/style/fill_pattern.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline charts {

namespace {

constexpr chart_bitmap repeated(std::initializer_list<std::uint16_t> rows) {
  chart_bitmap bits{};
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = rows.begin()[i % rows.size()];
  return bits;
}

// Rows are found by position, so they must follow the order of the graph_fill numbers. Darker
// greys have more bits set.
constexpr fill_pattern patterns[fill_pattern_count] = {
    {0, {}},
    {graph_fill::none, {}},
    {graph_fill::solid, repeated({0xFFFF})},
    {graph_fill::grey_0, repeated({0xFFFF})},
    {graph_fill::grey_25, repeated({0xFFFF, 0x5555, 0xFFFF, 0xAAAA})},
    {graph_fill::grey_50, repeated({0x5555, 0xAAAA})},
    {graph_fill::grey_75, repeated({0x0000, 0xAAAA})},
    {graph_fill::grey_100, {}},
};

}  // namespace

const fill_pattern& fill_pattern_get(int index) {
  // A negative number becomes a huge unsigned one, so one comparison covers both ends.
  return patterns[std::min<unsigned>(index, fill_pattern_count - 1)];
}

const fill_pattern& fill_pattern_for_luminance(double luminance) {
  constexpr int steps = graph_fill::grey_100 - graph_fill::grey_0;
  // Rounds to the nearest of the five greys: 0.6 gives 2.4 steps, hence grey_50.
  return patterns[graph_fill::grey_0 + std::lround(std::clamp(luminance, 0.0, 1.0) * steps)];
}

}  // namespace norvu::inline charts
