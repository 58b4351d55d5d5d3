#pragma once

// The opcodes of WKS and WK1 formula code, a postfix code read left to right. Functions follow
// from 0x1F (wks_functions.h).

#include <cstdint>

#include "files/lotus/wks_records.h"

namespace norvu::inline files {

namespace wks_op {
inline constexpr std::uint8_t number = 0;  ///< a double
inline constexpr std::uint8_t cell = 1;    ///< column, row
inline constexpr std::uint8_t range = 2;   ///< first column, first row, last column, last row
inline constexpr std::uint8_t end = 3;
inline constexpr std::uint8_t parentheses = 4;
inline constexpr std::uint8_t integer = 5;  ///< an i16
inline constexpr std::uint8_t string = 6;   ///< characters and a NUL
inline constexpr std::uint8_t negate = 8;
inline constexpr std::uint8_t add = 9;
inline constexpr std::uint8_t subtract = 10;
inline constexpr std::uint8_t multiply = 11;
inline constexpr std::uint8_t divide = 12;
inline constexpr std::uint8_t power = 13;
inline constexpr std::uint8_t equal = 14;
inline constexpr std::uint8_t not_equal = 15;
inline constexpr std::uint8_t less_equal = 16;
inline constexpr std::uint8_t greater_equal = 17;
inline constexpr std::uint8_t less = 18;
inline constexpr std::uint8_t greater = 19;
inline constexpr std::uint8_t logical_and = 20;
inline constexpr std::uint8_t logical_or = 21;
inline constexpr std::uint8_t logical_not = 22;
inline constexpr std::uint8_t plus = 23;
inline constexpr std::uint8_t concatenate = 24;
}  // namespace wks_op

/// A coordinate with this bit is relative: the formula's own column or row is added to it.
inline constexpr std::uint16_t wks_relative = 0x8000;

/// Columns A..IV and rows 1..8192, counted from 0.
inline constexpr int wks_max_col = 255;
inline constexpr int wks_max_row = 8191;

/// Relative rows wrap at this many rows.
constexpr int wks_row_modulus(wks_version version) {
  return version == wks_version::wks ? 2048 : 8192;
}

}  // namespace norvu::inline files
