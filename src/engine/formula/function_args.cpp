/*
 * Turns the arguments of a function, and the cells they refer to, into plain numbers and texts, or
 * raises. Cells are read through `argument_cell`, which refuses an error cell, so its callers deal
 * only with the other kinds. `func_arg_deref` rewrites the argument itself, and `arg_number`
 * builds on it.
 */
#include "engine/formula/function_args.h"

#include "engine/base/number.h"
#include "engine/base/text.h"
#include "engine/formula/eval_context.h"

namespace norvu::inline engine {

namespace {

const cell_value& argument_cell(cell_address at) {
  const cell_value& value = eval_cell_value(at);
  if (value.is_error()) func_raise(message::cell_operand_error);
  return value;
}

}  // namespace

double arg_number(eval_value& arg, number_reading reading) {
  // An error value or an error cell raises here, even under `all_zero`, so the leniency applies
  // only to what is left.
  func_arg_deref(arg);
  if (arg.is_number()) return arg.number();
  // What stays a cell is one that holds neither a number nor a text.
  const bool counts_as_zero =
      reading.leniency == number_leniency::all_zero ||
      (reading.leniency == number_leniency::text_zero && (arg.is_string() || arg.is_cell()));
  if (!counts_as_zero) func_raise(reading.refusal);
  return 0;
}

double func_arg_number(eval_args args) {
  if (args.size() != 1) func_raise(message::wrong_argument_count);
  return arg_number(args.front(), text_as_zero);
}

bool func_arg_deref(eval_value& arg) {
  if (arg.is_error()) func_reraise(arg);
  if (arg.is_cell()) {
    const cell_value& value = argument_cell(arg.address());
    if (value.is_number()) {
      arg = value.number();
    } else if (value.has_text()) {
      arg = std::string{value.text()};
    } else if (value.kind() == value_kind::none) {
      arg = 0.0;
    }
  }
  // A cell that is not empty but holds neither a number nor a text is still a reference here, and
  // a range is untouched; both give false.
  return arg.is_number() || arg.is_string();
}

// 3000000000 passes and stays positive in 64 bits, and -2.7 becomes -2.
std::int64_t func_to_int(double number) {
  if (num_exceeds_32bit(number)) func_raise(message::integer_out_of_range);
  return static_cast<std::int64_t>(number);
}

std::optional<double> func_cell_number(cell_address at) {
  const cell_value& value = argument_cell(at);
  return value.is_number() ? std::optional{value.number()} : std::nullopt;
}

std::optional<std::string_view> func_cell_text(cell_address at) {
  const cell_value& value = argument_cell(at);
  return value.has_text() ? std::optional{value.text()} : std::nullopt;
}

std::string func_copy_bounded(std::string_view text) {
  if (text.size() >= max_text_length) func_raise(message::string_too_long);
  return std::string{text};
}

void func_append_bounded(std::string& result, std::string_view text) {
  // Checked first, so that `result` is unchanged when this raises.
  if (result.size() + text.size() > max_text_length) func_raise(message::string_too_long);
  result += text;
}

void func_reraise(const eval_value& error) {
  eval_raise_error(error.error().code, error.error().function);
}

}  // namespace norvu::inline engine
