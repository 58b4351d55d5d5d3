#pragma once

#include <array>
#include <cstdint>

namespace norvu::inline charts {

inline constexpr int chart_bitmap_size = 16;

/// Rows from top to bottom; the least significant bit is the leftmost pixel.
using chart_bitmap = std::array<std::uint16_t, chart_bitmap_size>;

}  // namespace norvu::inline charts
