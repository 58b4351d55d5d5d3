/*
 * Checks that turn arguments, dates and results into what the builtins work with. A failed check
 * raises its message, so callers use the returned value without testing it.
 */
#include "functions/builtins/arguments.h"

#include "engine/base/calendar.h"
#include "engine/base/number.h"
#include "engine/base/text.h"

namespace norvu::inline functions {

int arg_int(eval_value& arg, number_reading reading) {
  return num_to_int(arg_number(arg, reading));
}

const std::string& arg_string(eval_value& arg) {
  func_arg_deref(arg);
  func_require(arg.is_string(), message::improper_argument_type);
  return arg.text();
}

packed_range arg_range(const eval_value& arg, message wrong_type) {
  // Comes before the type check, so that an error value keeps its own code.
  arg_reraise_error(arg);
  func_require(arg.is_range(), wrong_type);
  return arg.range();
}

packed_range arg_reference(const eval_value& arg) {
  return arg.is_cell() ? range_make_cell(arg.address()) : arg_range(arg);
}

int func_to_date(double number) {
  const int serial = date_serial_clip(number);
  // 0 marks a number without a date.
  func_require(serial != 0, message::invalid_date);
  return serial;
}

eval_value result_bounded(eval_value value) {
  func_require(!value.is_string() || value.text().size() <= max_text_length,
               message::string_too_long);
  return value;
}

}  // namespace norvu::inline functions
