#pragma once

// Conversions from double to integer that are defined for every value.

#include <cstdint>
#include <limits>

namespace norvu::inline engine {

/// Whether the number, truncated, fits neither a signed nor an unsigned 32-bit word.
constexpr bool num_exceeds_32bit(double value) {
  return !(value > -2147483649.0 && value < 4294967296.0);
}

/// The number truncated toward zero and held to the range of int; 0 for a NaN.
constexpr int num_to_int(double value) {
  using limits = std::numeric_limits<int>;
  if (value >= limits::max()) return limits::max();
  if (value <= limits::min()) return limits::min();
  return value == value ? static_cast<int>(value) : 0;
}

/// The low 32 bits of the number truncated to a 64-bit integer; 0 when it is too large for one.
constexpr std::uint32_t num_low_32_bits(double value) {
  constexpr double limit = 0x1p63;
  const bool fits = value > -limit && value < limit;
  return fits ? static_cast<std::uint32_t>(static_cast<std::int64_t>(value)) : 0;
}

}  // namespace norvu::inline engine
