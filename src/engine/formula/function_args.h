#pragma once

// What the implementations of @functions share. An error cell raises "cell operand contains error
// condition", and an error value raises itself. Stale formulas are read as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formula/eval_value.h"

namespace norvu::inline engine {

/// The only argument, as a number; a string, a label or an empty cell counts as 0.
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
