#pragma once

// Dates are serial numbers: 1 is 1 January 1900 and 73050 is 31 December 2099. Every fourth year is
// a leap year, 1900 included. A time is a fraction of a day.

#include <optional>

namespace norvu::inline engine {

inline constexpr int first_calendar_year = 1900;
inline constexpr int last_calendar_year = 2099;
inline constexpr int last_date_serial = 73050;
inline constexpr int months_per_year = 12;

struct calendar_date {
  int year = first_calendar_year;  ///< In full.
  int month = 1;
  int day = 1;

  bool operator==(const calendar_date&) const = default;
};

struct time_of_day {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  bool operator==(const time_of_day&) const = default;
};

/// How securities count days. Formulas give the numbers.
enum class day_count_basis { thirty_360 = 0, actual_actual = 1, actual_360 = 2, actual_365 = 3 };

constexpr bool is_leap_year(int year) {
  return year % 4 == 0;
}

int days_in_month(int month, int year);

/// The serial of a date with its year in full; 0 when the calendar has no such date.
int date_serial(calendar_date date);

/// The full year that a user means. A year below 100 lies in the century of the clock; any other
/// below 1900 counts from 1900. Only for the year of @DATE and of dates read from text.
int date_expand_year(int year);

/// The date of a serial; nothing outside the calendar.
std::optional<calendar_date> date_split(int serial);

/// The number truncated to a serial; 0 outside the calendar.
int date_serial_clip(double number);

/// The same day some months later or earlier, cut to that month's length; the last day of February
/// becomes the last day of the month. 0 when either date lies outside the calendar.
int date_add_months(int serial, int months);

/// The days from one date to another when every month has 30; 0 when a serial is invalid.
int days360(int first_serial, int second_serial);

/// The years between two dates, never negative.
double year_frac(int first_serial, int second_serial, day_count_basis basis);

/// `year_frac` with one day added to the count of days.
double year_frac_inclusive(int first_serial, int second_serial, day_count_basis basis);

/// The day fraction of a time from 00:00:00 to 23:59:59.
std::optional<double> time_value(time_of_day time);

/// The fractional part of a number, rounded to seconds, which may give 24:00:00. Nothing for a
/// number that is negative or not finite.
std::optional<time_of_day> time_split(double number);

}  // namespace norvu::inline engine
