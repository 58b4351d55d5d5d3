/*
 * Writes serials as dates and day fractions as times. The date functions differ just in the layout
 * they hand to format_date, which splits the serial and offers all the parts; a layout may leave
 * some unused. Invalid input yields a fixed text instead of an error.
 */
#include <fmt/core.h>

#include <array>

#include "engine/base/date_text.h"

namespace norvu::inline engine {

namespace {

constexpr int first_four_digit_year = 2000;

/// In the layout, {0} is the day, {1} the month, {2} the month's name and {3} the year.
std::string format_date(int serial, std::string_view layout) {
  const std::optional<calendar_date> date = date_split(serial);
  if (!date) return std::string{invalid_date_text};
  const std::string_view name = month_name(date->month).substr(0, short_month_length);
  // Taking off 1900 leaves two digits for the earlier century: 1995 becomes 95, and 1900 becomes
  // 0, which a width of 2 shows as 00. The year 2005 stays whole, so the two centuries cannot be
  // confused.
  const int year = date->year - (date->year < first_four_digit_year ? first_calendar_year : 0);
  // The layout is known only at run time, so fmt checks it during the call and throws on a
  // malformed one.
  return fmt::format(fmt::runtime(layout), date->day, date->month, name, year);
}

}  // namespace

std::string_view month_name(int month) {
  static constexpr std::array<std::string_view, months_per_year> names{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // A month outside 1 to 12 makes `at` throw, as month 0 turns into a huge index.
  return names.at(month - 1);
}

std::string date_format_dmy(int serial) {
  return format_date(serial, "{0:02}-{2}-{3:02}");
}
std::string date_format_my(int serial) {
  return format_date(serial, "{2}-{3:02}");
}
std::string date_format_dm(int serial) {
  return format_date(serial, "{0:02}-{2}");
}
std::string date_format_mdy(int serial) {
  return format_date(serial, "{1:02}/{0:02}/{3:02}");
}
std::string date_format_ymd(int serial) {
  return format_date(serial, "{3:02}-{1:02}-{0:02}");
}
std::string date_format_dmy_dot(int serial) {
  return format_date(serial, "{0:02}.{1:02}.{3:02}");
}

std::string time_format_hms(double number) {
  const std::optional<time_of_day> time = time_split(number);
  // A fraction that rounds up to a full day is not refused, and shows as 24:00:00.
  if (!time) return std::string{invalid_time_text};
  return fmt::format("{:02}:{:02}:{:02}", time->hours, time->minutes, time->seconds);
}

}  // namespace norvu::inline engine
