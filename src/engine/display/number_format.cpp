/*
 * Writes a number in a given cell format and reports how to justify it, whether it counts as
 * negative and whether the format failed. `number_format` picks a helper, and the helpers lean on
 * the number and date code for the digits. Colours are left to the caller, which reads `failed`
 * and `negative` for them.
 */
#include "engine/display/number_format.h"

#include <algorithm>
#include <cmath>

#include "engine/base/date_text.h"
#include "engine/base/number_text.h"
#include "engine/formula/printer.h"

namespace norvu::inline engine {

namespace {

/// From here on, a hundred times the number is infinite.
constexpr double percent_limit = 1.7976931348623156e306;

constexpr std::size_t digits_per_group = 3;

formatted_number failure(std::string_view text) {
  // The message takes the place of the number, and `failed` tells the caller to treat it as an
  // error.
  return {.text = std::string{text}, .justification = cell_justification::centre, .failed = true};
}

formatted_number quantity(void (*append)(std::string&, double, int), double number, int places) {
  formatted_number result{.text = {}, .negative = number < 0};
  append(result.text, number, places);
  return result;
}

void separate_thousands(std::string& digits) {
  // Starts at the decimal point, or at the end when there is none, and moves left by three. For
  // "1234567.89" the place goes 7, 4, 1, which gives "1,234,567.89". Each comma goes in at the new
  // place, so the positions still to come do not shift.
  std::size_t place = std::min(digits.find('.'), digits.size());
  while (place > digits_per_group) digits.insert(place -= digits_per_group, 1, ',');
}

/// The blank after a positive amount lines its digits up with those of a negative one.
formatted_number amount(double number, int places, std::string_view currency) {
  std::string text;
  // The sign is dropped here because parentheses show it, and because a minus would be counted as
  // a digit when the commas are placed. The currency is added after the grouping for the same
  // reason. With "$" and two places, -1234.5 becomes "($1,234.50)".
  number_append_fixed(text, std::abs(number), places);
  separate_thousands(text);
  text.insert(0, currency);
  const bool negative = number < 0;
  return {.text = negative ? '(' + text + ')' : text + ' ', .negative = negative};
}

formatted_number percentage(double number, int places) {
  // Written as a negated comparison so that a NaN fails too, along with the numbers whose
  // hundredfold would overflow.
  if (!(std::abs(number) < percent_limit)) return failure(" Percent! ");
  formatted_number result = quantity(number_append_fixed, number * 100, places);
  result.text += '%';
  return result;
}

formatted_number bits(double number) {
  formatted_number result;
  number_append_hex(result.text, number);
  return result;
}

formatted_number truth_value(double number) {
  const char* text = "?";
  // Fractions are cut, not rounded: 0.5 shows "0" and 1.9 shows "1". Negative numbers, those from
  // 2 up and NaN keep the "?", which is not reported as a failure.
  if (number >= 0 && number < 2) text = number < 1 ? "0" : "1";
  return {.text = text, .justification = cell_justification::centre};
}

formatted_number date(std::string (*format)(int), double number) {
  // A serial of 0 stands for a number that is no date, so it never reaches the formatter.
  const int serial = date_serial_clip(number);
  if (serial == 0) return failure(invalid_date_text);
  return {.text = format(serial), .justification = cell_justification::left};
}

formatted_number clock_time(double number) {
  if (!time_split(number)) return failure(invalid_time_text);
  return {.text = time_format_hms(number)};
}

formatted_number as_typed(double number) {
  // The "=" matches the way a number is spelled for the edit line.
  formatted_number result{.text = "=", .justification = cell_justification::left};
  expr_append_number(result.text, number, number_digits::shown);
  return result;
}

}  // namespace

formatted_number number_format(double number, cell_format format, int places) {
  switch (format) {
    case cell_format::scientific: return quantity(number_append_scientific, number, places);
    case cell_format::fixed: return quantity(number_append_fixed, number, places);
    case cell_format::general: return quantity(number_append_general, number, places);
    case cell_format::dollars: return amount(number, places, "$");
    case cell_format::comma: return amount(number, places, "");
    case cell_format::percent: return percentage(number, places);
    case cell_format::hex: return bits(number);
    case cell_format::logic: return truth_value(number);
    case cell_format::dd_mmm_yy: return date(date_format_dmy, number);
    case cell_format::dd_mmm: return date(date_format_dm, number);
    case cell_format::mmm_yy: return date(date_format_my, number);
    case cell_format::mm_dd_yy: return date(date_format_mdy, number);
    case cell_format::yy_mm_dd: return date(date_format_ymd, number);
    case cell_format::dd_mm_yy: return date(date_format_dmy_dot, number);
    case cell_format::hh_mm_ss: return clock_time(number);
    case cell_format::text: return as_typed(number);
    case cell_format::hidden: return {};
    case cell_format::sheet_default: break;
  }
  // Reached by the sheet's default, which has to be resolved before the call, and by a value that
  // names no format.
  return failure(" Format? ");
}

}  // namespace norvu::inline engine
