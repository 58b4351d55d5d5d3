/*
 * Converts between serial day numbers and calendar dates, and builds month steps, day counts and
 * times of day on them. date_split and date_serial undo each other from 1900 to 2099;
 * date_add_months and days360 split their serials and work on the parts. A date that cannot be
 * joined gives 0, which date_split refuses in turn, so a bad date stays bad through a chain of
 * calls. The clock matters just to date_expand_year.
 */
#include "engine/base/calendar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"

namespace norvu::inline engine {

namespace {

constexpr int february = 2;
constexpr int days_per_year = 365;
constexpr int days_per_leap_cycle = 4 * days_per_year + 1;
constexpr int days_per_bond_month = 30;
constexpr int days_per_bond_year = months_per_year * days_per_bond_month;
constexpr int years_per_century = 100;

constexpr int hours_per_day = 24;
constexpr int minutes_per_hour = 60;
constexpr int seconds_per_minute = 60;
constexpr int seconds_per_hour = minutes_per_hour * seconds_per_minute;
constexpr int seconds_per_day = hours_per_day * seconds_per_hour;

int days_in_year(int year) {
  return days_per_year + (is_leap_year(year) ? 1 : 0);
}

bool is_month_end(calendar_date date) {
  return date.day == days_in_month(date.month, date.year);
}

double years_between(int first_serial, int second_serial, day_count_basis basis, int extra_days) {
  // One operand becomes a double before the subtraction, so serials far apart cannot overflow an
  // int.
  const double days = basis == day_count_basis::thirty_360
                          ? days360(first_serial, second_serial)
                          : static_cast<double>(second_serial) - first_serial;
  // The 360-day year stays for both thirty_360 and actual_360, which differ in how the days are
  // counted.
  int year_length = days_per_bond_year;
  if (basis == day_count_basis::actual_365) year_length = days_per_year;
  if (basis == day_count_basis::actual_actual) {
    // The first date alone sets the length: from a day in 1996, a leap year, even a span of
    // several years is divided by 366. An invalid serial falls back to 1900, so the divisor is
    // never zero.
    year_length = days_in_year(date_split(first_serial).value_or(calendar_date{}).year);
  }
  return std::abs((days + extra_days) / year_length);
}

}  // namespace

int days_in_month(int month, int year) {
  if (month == february) return is_leap_year(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int date_serial(calendar_date date) {
  if (date.year < first_calendar_year || date.year > last_calendar_year) return 0;
  if (date.month < 1 || date.month > months_per_year) return 0;
  if (date.day < 1 || date.day > days_in_month(date.month, date.year)) return 0;

  const int years = date.year - first_calendar_year;
  // Counts the leap years before this one. As 1900 is itself one, 3 is added: 1900 gives 0, 1901
  // gives 1, 1904 still 1 and 1905 gives 2.
  const int leap_days = (years + 3) / 4;
  int serial = years * days_per_year + leap_days + date.day;
  for (int month = 1; month < date.month; ++month) serial += days_in_month(month, date.year);
  return serial;
}

int date_expand_year(int year) {
  if (year >= first_calendar_year) return year;
  // With the century at 1900, 95 becomes 1995; 120 becomes 2020 in either century.
  return year + (year < years_per_century ? clock_century() : first_calendar_year);
}

std::optional<calendar_date> date_split(int serial) {
  if (serial < 1 || serial > last_date_serial) return std::nullopt;
  // Whole four-year cycles are skipped by division, and `day` starts as the day within the cycle:
  // serial 1462 gives 1904 and day 1. The loops below then take off at most three years and eleven
  // months. Serial 60 ends as 29 February 1900.
  calendar_date date{.year = first_calendar_year + (serial - 1) / days_per_leap_cycle * 4,
                     .month = 1,
                     .day = (serial - 1) % days_per_leap_cycle + 1};
  while (date.day > days_in_year(date.year)) date.day -= days_in_year(date.year++);
  while (date.day > days_in_month(date.month, date.year)) {
    date.day -= days_in_month(date.month++, date.year);
  }
  return date;
}

int date_serial_clip(double number) {
  // The range is tested before the cast, which is undefined for a double that does not fit an int.
  // NaN fails both comparisons and gives 0, 0.5 truncates to 0, and 73050.9 still gives the last
  // serial.
  return number > 0 && number < last_date_serial + 1 ? static_cast<int>(number) : 0;
}

int date_add_months(int serial, int months) {
  const std::optional<calendar_date> from = date_split(serial);
  if (!from) return 0;
  // Months are counted from zero so that division and remainder split them cleanly: November 1995
  // plus 3 is 1995 * 12 + 10 + 3 = 23953, which is February 1996. The wide type keeps a huge
  // `months` from overflowing; date_serial then refuses the year.
  const long long month_count =
      static_cast<long long>(from->year) * months_per_year + (from->month - 1) + months;
  calendar_date to{.year = static_cast<int>(month_count / months_per_year),
                   .month = static_cast<int>(month_count % months_per_year) + 1};
  const int last_day = days_in_month(to.month, to.year);
  // 31 January 1995 plus one month gives 28 February, and 28 February 1995 plus one gives 31
  // March. In 1996 the 28th is not the month's end, so it gives 28 March.
  to.day =
      from->month == february && is_month_end(*from) ? last_day : std::min(from->day, last_day);
  return date_serial(to);
}

int days360(int first_serial, int second_serial) {
  const std::optional<calendar_date> first = date_split(first_serial);
  const std::optional<calendar_date> second = date_split(second_serial);
  if (!first || !second) return 0;

  // A first date on the last day of its month counts as day 30, even 28 February. The second date
  // is cut to 30 when the first counts as 30: 31 January to 31 March is 60 days, but 15 January to
  // 31 March is 60 + 31 - 15 = 76.
  const int first_day = is_month_end(*first) ? days_per_bond_month : first->day;
  int second_day = second->day;
  if (is_month_end(*first) && is_month_end(*second)) second_day = days_per_bond_month;
  if (first_day == days_per_bond_month) second_day = std::min(second_day, days_per_bond_month);

  const int months = (second->year - first->year) * months_per_year + second->month - first->month;
  return months * days_per_bond_month + second_day - first_day;
}

double year_frac(int first_serial, int second_serial, day_count_basis basis) {
  return years_between(first_serial, second_serial, basis, 0);
}

double year_frac_inclusive(int first_serial, int second_serial, day_count_basis basis) {
  return years_between(first_serial, second_serial, basis, 1);
}

std::optional<double> time_value(time_of_day time) {
  if (time.hours < 0 || time.hours >= hours_per_day) return std::nullopt;
  if (time.minutes < 0 || time.minutes >= minutes_per_hour) return std::nullopt;
  if (time.seconds < 0 || time.seconds >= seconds_per_minute) return std::nullopt;
  // Saved sheets hold times rounded by these very operations.
  const double minutes = time.seconds * (1.0 / seconds_per_minute) + time.minutes;
  return (minutes * (1.0 / minutes_per_hour) + time.hours) * (1.0 / hours_per_day);
}

std::optional<time_of_day> time_split(double number) {
  if (!std::isfinite(number) || number < 0) return std::nullopt;
  // Rounding to whole seconds comes before the split, so minutes and seconds stay below 60. A
  // fraction of 0.75 gives 64800 seconds, or 18:00:00; 0.999999 rounds up to 86400 and gives 24
  // hours, which time_value would refuse.
  const int seconds =
      static_cast<int>(std::lround((number - std::floor(number)) * seconds_per_day));
  return time_of_day{.hours = seconds / seconds_per_hour,
                     .minutes = seconds / seconds_per_minute % minutes_per_hour,
                     .seconds = seconds % seconds_per_minute};
}

}  // namespace norvu::inline engine
