#pragma once

// What the implementations of @functions share. An error cell raises "cell operand contains error
// condition", and an error value raises itself. Stale formulas are read as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formula/eval_value.h"

namespace norvu::inline engine {

/// What a function that reads an argument as a number makes of one that holds none.
enum class number_leniency : std::uint8_t {
  none,       ///< It is refused.
  text_zero,  ///< A string, or a cell that holds no number, is 0; a range is refused.
  all_zero,   ///< Whatever is not a number is 0.
};

/// How an argument is read as a number, and what a refused one raises.
struct number_reading {
  number_leniency leniency = number_leniency::none;
  message refusal = message::improper_argument_type;
};

inline constexpr number_reading numbers_only{};
inline constexpr number_reading text_as_zero{number_leniency::text_zero};
inline constexpr number_reading anything_as_zero{number_leniency::all_zero};

constexpr number_reading refused_with(message refusal) {
  return {number_leniency::none, refusal};
}

/// The argument as a number, read as the reading says; the argument is dereferenced in place
/// (`func_arg_deref`). An empty cell is 0 under every reading.
double arg_number(eval_value& arg, number_reading reading = numbers_only);

/// The only argument, read as `text_as_zero`; raises for another count.
double func_arg_number(eval_args args);

/// Replaces a cell reference by the cell's number or text (0 for an empty cell); true when the
/// argument then is a number or a string.
bool func_arg_deref(eval_value& arg);

/// Truncates; raises outside what 32 bits hold, signed or unsigned.
std::int64_t func_to_int(double number);

std::optional<double> func_cell_number(cell_address at);
std::optional<std::string_view> func_cell_text(cell_address at);

/// The text as a result; raises when it has more than 510 characters.
std::string func_copy_bounded(std::string_view text);

/// Raises when the joined text has more than 511 characters.
void func_append_bounded(std::string& result, std::string_view text);

/// Raises the error of an error value as it is.
[[noreturn]] void func_reraise(const eval_value& error);

}  // namespace norvu::inline engine
