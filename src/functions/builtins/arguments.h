#pragma once

// Typed access to the arguments of a call. An error value raises itself, and a reference to an
// error cell raises "cell operand contains error condition". A number is read by `arg_number`
// (`function_args.h`) and the readers below; each call names its `number_reading`: whether a text
// counts as 0 or is refused, and with which message. Another argument of another type than the one
// asked for raises "improper argument type", or the message that the call names.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "engine/formula/function_args.h"

namespace norvu::inline functions {

/// Raises `failure` unless the condition holds.
inline void func_require(bool condition, message failure) {
  if (!condition) func_raise(failure);
}

/// The value, or else raises `failure`.
template <class T>
T func_value_or_raise(std::optional<T> value, message failure) {
  if (!value) func_raise(failure);
  return std::move(*value);
}

inline void arg_reraise_error(const eval_value& arg) {
  if (arg.is_error()) func_reraise(arg);
}

/// A number read as `arg_number` reads it, truncated and held to the range of int.
int arg_int(eval_value& arg, number_reading reading = numbers_only);

/// A string, or a reference to a label.
const std::string& arg_string(eval_value& arg);

/// A range; a single cell written as such is none.
packed_range arg_range(const eval_value& arg, message wrong_type = message::improper_argument_type);

/// A range or a cell reference.
packed_range arg_reference(const eval_value& arg);

/// The arguments as numbers, with 0 for those left out.
template <std::size_t Count>
std::array<double, Count> arg_numbers(eval_args args, number_reading reading = numbers_only) {
  std::array<double, Count> numbers{};
  for (std::size_t i = 0; i < Count && i < args.size(); ++i) {
    numbers[i] = arg_number(args[i], reading);
  }
  return numbers;
}

/// The same for the financial functions that take no negative number.
template <std::size_t Count>
std::array<double, Count> arg_amounts(
    eval_args args, number_reading reading = refused_with(message::arguments_not_numeric)) {
  const auto amounts = arg_numbers<Count>(args, reading);
  for (const double amount : amounts) func_require(amount >= 0, message::arguments_not_positive);
  return amounts;
}

/// A number as a date serial; raises outside the calendar.
int func_to_date(double number);

/// The value as a result; raises for a string that is longer than a cell can hold.
eval_value result_bounded(eval_value value);

}  // namespace norvu::inline functions
