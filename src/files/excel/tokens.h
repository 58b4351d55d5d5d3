#pragma once

// The tokens of BIFF4 formulas, by their reference-class codes, and the row word of their cell
// references.

#include <cstdint>

namespace norvu::inline files {

namespace xls_token {
/// A cell of a shared formula or of a table, which the tokens of another cell hold.
inline constexpr std::uint8_t shared_formula = 0x01;
inline constexpr std::uint8_t table = 0x02;
inline constexpr std::uint8_t add = 0x03;
inline constexpr std::uint8_t subtract = 0x04;
inline constexpr std::uint8_t multiply = 0x05;
inline constexpr std::uint8_t divide = 0x06;
inline constexpr std::uint8_t power = 0x07;
inline constexpr std::uint8_t concatenate = 0x08;
inline constexpr std::uint8_t less = 0x09;
inline constexpr std::uint8_t less_equal = 0x0A;
inline constexpr std::uint8_t equal = 0x0B;
inline constexpr std::uint8_t greater_equal = 0x0C;
inline constexpr std::uint8_t greater = 0x0D;
inline constexpr std::uint8_t not_equal = 0x0E;
inline constexpr std::uint8_t intersection = 0x0F;
inline constexpr std::uint8_t list = 0x10;  ///< the union of references
inline constexpr std::uint8_t span = 0x11;  ///< the range between two references
inline constexpr std::uint8_t unary_plus = 0x12;
inline constexpr std::uint8_t unary_minus = 0x13;
inline constexpr std::uint8_t percent = 0x14;
inline constexpr std::uint8_t parentheses = 0x15;
inline constexpr std::uint8_t missing_argument = 0x16;
inline constexpr std::uint8_t string = 0x17;
inline constexpr std::uint8_t attribute = 0x19;
inline constexpr std::uint8_t external_begin = 0x1A;
inline constexpr std::uint8_t external_end = 0x1B;
inline constexpr std::uint8_t error = 0x1C;
inline constexpr std::uint8_t boolean = 0x1D;
inline constexpr std::uint8_t integer = 0x1E;
inline constexpr std::uint8_t number = 0x1F;
inline constexpr std::uint8_t array = 0x20;
inline constexpr std::uint8_t function = 0x21;
inline constexpr std::uint8_t variable_function = 0x22;
inline constexpr std::uint8_t name = 0x23;
inline constexpr std::uint8_t cell = 0x24;
inline constexpr std::uint8_t area = 0x25;
inline constexpr std::uint8_t deleted_cell = 0x2A;
inline constexpr std::uint8_t deleted_area = 0x2B;
/// A cell or an area of a name's definition.
inline constexpr std::uint8_t name_cell = 0x2C;
inline constexpr std::uint8_t name_area = 0x2D;
}  // namespace xls_token

/// The same operand token, passed as a value or as an array; the reference class is 0x20..0x3F.
constexpr std::uint8_t xls_value_class(std::uint8_t token) {
  return static_cast<std::uint8_t>(token + 0x20);
}
constexpr std::uint8_t xls_array_class(std::uint8_t token) {
  return static_cast<std::uint8_t>(token + 0x40);
}
static_assert(xls_value_class(xls_token::variable_function) == 0x42);
static_assert(xls_array_class(xls_token::area) == 0x65);

// The row word of a reference: the row counted from 0, and whether the row and the column are
// relative.
inline constexpr unsigned xls_row_relative = 0x8000;
inline constexpr unsigned xls_col_relative = 0x4000;
inline constexpr unsigned xls_row_bits = 0x3FFF;

}  // namespace norvu::inline files
