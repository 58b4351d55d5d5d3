/*
 * Reads typed dates and times with a char_scanner that the helpers pass along by reference, each
 * taking its part from the front. A part that cannot be read becomes `missing` and reading goes
 * on. The two public functions judge the result once at the end: nothing but spaces may be left,
 * and date_serial or time_value must accept the parts.
 */
#include "engine/base/char_scanner.h"
#include "engine/base/clock.h"
#include "engine/base/date_text.h"
#include "engine/base/latin1.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"

namespace norvu::inline engine {

namespace {

constexpr std::size_t max_date_digits = 4;
constexpr int hours_per_half_day = 12;

/// No part of a date or a time is negative, so one that is missing fails the final check.
constexpr int missing = -1;

void skip_spaces(char_scanner& input) {
  while (input.accept(' ')) continue;
}

/// Whether nothing but spaces is left.
bool at_end(char_scanner input) {
  // The scanner is a copy, so the caller's position does not move.
  skip_spaces(input);
  return input.at_end();
}

bool accept_separator(char_scanner& input, char separator) {
  // Works on a copy and moves the caller's scanner only on success, so that another separator can
  // be tried from the same place.
  char_scanner ahead = input;
  ahead.skip_blanks();
  if (!ahead.accept(separator)) return false;
  ahead.skip_blanks();
  input = ahead;
  return true;
}

int take_date_number(char_scanner& input) {
  const std::string_view digits = input.take_while(char_is_digit);
  // A run of more than four digits is taken whole and counts as missing, rather than being split
  // into two numbers.
  return digits.size() <= max_date_digits ? integer_parse(digits).value_or(missing) : missing;
}

int take_month_name(char_scanner& input) {
  const std::string_view word = input.take_while(char_is_ascii_letter);
  for (int month = 1; month <= months_per_year; ++month) {
    const std::string_view name = month_name(month);
    if (str_compare_folded(word, name) == 0) return month;
    // The full name or exactly its first three letters will do: "Sep" matches, "Sept" does not.
    if (str_compare_folded(word, name.substr(0, short_month_length)) == 0) return month;
  }
  return missing;
}

int full_year(int typed) {
  // Without this test, date_expand_year would turn -1 into a plausible year, such as 1999 when the
  // century is 2000.
  return typed == missing ? missing : date_expand_year(typed);
}

/// The year after a separator, or the current year where there is none.
int take_last_year(char_scanner& input, char separator) {
  if (!accept_separator(input, separator)) return time_now_parts().date.year;
  return full_year(take_date_number(input));
}

// The first separator settles the order of the parts: month first with "/", day first with ".".
// After "-", a letter means day and month name, while a digit means that the first number was the
// year. So 5-1-1995 takes 1995 as the day and is refused.
calendar_date take_date(char_scanner& input) {
  if (char_is_ascii_letter(input.peek())) {
    const int month = take_month_name(input);
    // The month is read before the braces because their initializers run in order, year first, and
    // each read moves the scanner.
    return {.year = take_last_year(input, '-'), .month = month, .day = 1};
  }
  const int first = take_date_number(input);
  if (accept_separator(input, '/')) {
    const int day = take_date_number(input);
    return {.year = take_last_year(input, '/'), .month = first, .day = day};
  }
  if (accept_separator(input, '.')) {
    const int month = take_date_number(input);
    return {.year = take_last_year(input, '.'), .month = month, .day = first};
  }
  if (!accept_separator(input, '-')) return {.year = missing};
  if (char_is_ascii_letter(input.peek())) {
    const int month = take_month_name(input);
    return {.year = take_last_year(input, '-'), .month = month, .day = first};
  }
  const int month = take_date_number(input);
  // The year-first form has no default: 1995-1 leaves the day missing and fails the final check.
  const int day = accept_separator(input, '-') ? take_date_number(input) : missing;
  return {.year = full_year(first), .month = month, .day = day};
}

int take_two_digits(char_scanner& input) {
  const std::string_view digits = input.take_while(char_is_digit);
  // Exactly two digits count, so 13:5 is refused where 13:05 is read.
  return digits.size() == 2 ? *integer_parse(digits) : missing;
}

int take_with_unit(char_scanner& input, char unit) {
  const int count = take_two_digits(input);
  return input.accept(unit) ? count : missing;
}

/// The hours on the 24-hour clock, given the "am" or "pm" that may follow.
int take_half_of_day(char_scanner& input, int hours) {
  skip_spaces(input);
  const std::string half = str_to_lower(input.take_while(char_is_ascii_letter));
  if (half.empty()) return hours;
  // Twelve counts as hour 0 of its half: 12 am gives 0, 12 pm gives 0 + 12 = 12 and 1 pm gives 13.
  // With "pm", 13 is refused.
  if (hours == hours_per_half_day) hours = 0;
  if (half == "am") return hours;
  return half == "pm" && hours >= 0 && hours < hours_per_half_day ? hours + hours_per_half_day
                                                                  : missing;
}

time_of_day take_time(char_scanner& input) {
  // Minutes and seconds start at 0, so seconds left out need no special case. A number alone is no
  // time: `next` gives NUL, which is no separator.
  time_of_day time{.hours = integer_parse(input.take_while(char_is_digit)).value_or(missing)};
  const char separator = input.next();
  if (separator == 'h') {
    time.minutes = take_with_unit(input, 'm');
    if (!at_end(input)) time.seconds = take_with_unit(input, 's');
    return time;
  }
  if (separator != ':' && separator != '.' && separator != ',') return {.hours = missing};
  time.minutes = take_two_digits(input);
  // The second separator must repeat the first. In 13:05.07 the rest stays unread and fails the
  // final check, as does "pm" after a time written with "." or ",".
  if (input.accept(separator)) time.seconds = take_two_digits(input);
  if (separator == ':') time.hours = take_half_of_day(input, time.hours);
  return time;
}

}  // namespace

std::optional<calendar_date> date_parse_text(std::string_view text) {
  char_scanner input{text};
  input.skip_blanks();
  const calendar_date date = take_date(input);
  // date_serial gives 0 for missing parts as well as for days that do not exist, such as 31 April.
  if (!at_end(input) || date_serial(date) == 0) return std::nullopt;
  return date;
}

std::optional<time_of_day> time_parse_text(std::string_view text) {
  char_scanner input{text};
  skip_spaces(input);
  const time_of_day time = take_time(input);
  if (!at_end(input) || !time_value(time)) return std::nullopt;
  return time;
}

}  // namespace norvu::inline engine
