#pragma once

// The function opcodes of WK3 formula code, and the add-in functions that it calls by name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace norvu::inline files {

/// The opcodes of WK3 formula code below the functions, and the functions that stand for our
/// operators.
namespace wk3_op {
inline constexpr std::uint8_t number = 0;
inline constexpr std::uint8_t cell = 1;
inline constexpr std::uint8_t range = 2;
inline constexpr std::uint8_t end = 3;
inline constexpr std::uint8_t parentheses = 4;
inline constexpr std::uint8_t small_number = 5;
inline constexpr std::uint8_t string = 6;
inline constexpr std::uint8_t name = 7;
inline constexpr std::uint8_t absolute_name = 8;
inline constexpr std::uint8_t error_range = 9;
inline constexpr std::uint8_t error_cell = 10;
inline constexpr std::uint8_t error_constant = 11;
inline constexpr std::uint8_t database_field = 12;
inline constexpr std::uint8_t database_offset = 13;
inline constexpr std::uint8_t negate = 14;
inline constexpr std::uint8_t add = 15;
inline constexpr std::uint8_t subtract = 16;
inline constexpr std::uint8_t multiply = 17;
inline constexpr std::uint8_t divide = 18;
inline constexpr std::uint8_t power = 19;
inline constexpr std::uint8_t equal = 20;
inline constexpr std::uint8_t not_equal = 21;
inline constexpr std::uint8_t less_equal = 22;
inline constexpr std::uint8_t greater_equal = 23;
inline constexpr std::uint8_t less = 24;
inline constexpr std::uint8_t greater = 25;
inline constexpr std::uint8_t logical_and = 26;
inline constexpr std::uint8_t logical_or = 27;
inline constexpr std::uint8_t logical_not = 28;
inline constexpr std::uint8_t plus = 29;
inline constexpr std::uint8_t concatenate = 30;
inline constexpr std::uint8_t error_function = 32;
inline constexpr std::uint8_t if_function = 59;
}  // namespace wk3_op

struct wk3_fn_entry {
  std::string_view name;  ///< empty for an opcode that names no function
  int arguments = 0;      ///< the count, or the least count of a counted function
  bool counted = false;   ///< a count byte follows the opcode
};

inline constexpr int wk3_first_function = 31;
inline constexpr int wk3_add_in_call = 122;
inline constexpr int wk3_counted_days360 = 214;

/// The function of an opcode; null for one that is none.
const wk3_fn_entry* wk3_function(int opcode);

/// The name under which the trace shows an opcode: "UNKNOWN" for one without a name.
std::string_view wk3_opcode_name(unsigned opcode);

/// The first opcode with our name, or -1.
int wk3_fn_opcode(std::string_view name);

/// Our name of a 1-2-3 add-in function; none when it is not one.
std::optional<std::string_view> wk3_program_name(std::string_view lotus);

/// The 1-2-3 add-in function that one of ours is; none when it is not one.
std::optional<std::string_view> wk3_lotus_name(std::string_view ours);

}  // namespace norvu::inline files
