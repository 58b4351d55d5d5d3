// Dates, times and the business calendar.

#include <algorithm>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/base/clock.h"
#include "engine/base/date_text.h"
#include "engine/base/number.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/finance/workdays.h"

namespace norvu::inline functions {

namespace {

/// The calendar's routines give 0 for a date that it does not have.
eval_value date_result(int serial) {
  // Passing the serial through `func_to_date` turns that 0 into the "invalid date" error.
  return static_cast<double>(func_to_date(serial));
}

eval_value time_result(time_of_day time) {
  return func_value_or_raise(time_value(time), message::invalid_time);
}

// `func_to_date` raises for a number outside the calendar, so the split has a real date to work
// on.
calendar_date split_date(double serial) {
  return date_split(func_to_date(serial)).value();
}

// Fractions are dropped from all three parts, so a month of 3.9 counts as 3. The year passes
// through `date_expand_year` before the serial is made.
eval_value fn_date(eval_args args) {
  const auto [year, month, day] =
      arg_numbers<3>(args, refused_with(message::arguments_not_numeric));
  return date_result(
      date_serial({date_expand_year(num_to_int(year)), num_to_int(month), num_to_int(day)}));
}

eval_value fn_time(eval_args args) {
  const auto [hours, minutes, seconds] =
      arg_numbers<3>(args, refused_with(message::arguments_not_numeric));
  return time_result({num_to_int(hours), num_to_int(minutes), num_to_int(seconds)});
}

// `Origin` is subtracted from the field. YEAR uses it to count from the first calendar year, which
// itself reads as 0; DAY and MONTH leave it at 0.
template <int calendar_date::*Field, int Origin = 0>
eval_value fn_date_field(eval_args args) {
  return static_cast<double>(split_date(arg_number(args[0], text_as_zero)).*Field - Origin);
}

template <int time_of_day::*Field>
eval_value fn_time_field(eval_args args) {
  const auto time =
      func_value_or_raise(time_split(arg_number(args[0], text_as_zero)), message::invalid_time);
  return static_cast<double>(time.*Field);
}

eval_value fn_today(eval_args) {
  return date_result(date_serial(time_now_parts().date));
}

eval_value fn_now(eval_args) {
  // The clock is read once for both parts. Two readings around midnight could join the old date to
  // the new time and be off by a day.
  const local_time now = time_now_parts();
  return date_result(date_serial(now.date)).number() + time_result(now.time).number();
}

// Can fail in two places with the same message: when the text does not parse, and when the parsed
// date has no serial.
eval_value fn_datevalue(eval_args args) {
  return date_result(date_serial(
      func_value_or_raise(date_parse_text(arg_string(args[0])), message::invalid_date)));
}

eval_value fn_timevalue(eval_args args) {
  return time_result(
      func_value_or_raise(time_parse_text(arg_string(args[0])), message::invalid_time));
}

eval_value fn_days360(eval_args args) {
  const auto [start, end] = arg_numbers<2>(args);
  return static_cast<double>(days360(func_to_date(start), func_to_date(end)));
}

/// The last day of the month that lies some months from a date.
calendar_date month_end(double start, double months) {
  // The shifted date supplies only the month and the year, because its day is overwritten next. A
  // shift that leaves the calendar raises in `split_date`.
  calendar_date date = split_date(date_add_months(func_to_date(start), num_to_int(months)));
  date.day = days_in_month(date.month, date.year);
  return date;
}

// The day of the start does not matter: 3 January and 31 January, moved by one month, both give
// the end of February.
eval_value fn_eomonth(eval_args args) {
  const auto [start, months] = arg_numbers<2>(args);
  return date_result(date_serial(month_end(start, months)));
}

/// Unlike a coupon date, the end of February does not become the end of the month.
eval_value fn_edate(eval_args args) {
  const auto [start, months] = arg_numbers<2>(args);
  calendar_date date = month_end(start, months);
  // Keeps the starting day unless the target month is too short. One month after 31 January is 28
  // February in a common year, and one month after 28 February is 28 March.
  date.day = std::min(date.day, split_date(start).day);
  return date_result(date_serial(date));
}

eval_value fn_weekday(eval_args args) {
  return static_cast<double>(weekday_of(func_to_date(arg_number(args[0]))));
}

eval_value fn_yearfrac(eval_args args) {
  const auto [start, end, code] = arg_numbers<3>(args);
  // An unknown code raises nothing: the range check below replaces it with actual/360.
  auto basis = static_cast<day_count_basis>(num_to_int(code));
  if (basis < day_count_basis::thirty_360 || basis > day_count_basis::actual_365) {
    basis = day_count_basis::actual_360;
  }
  // Years of a fixed number of actual days can be counted outside the calendar too.
  const auto serial = basis >= day_count_basis::actual_360 ? num_to_int : func_to_date;
  // `serial` is one of two functions, picked by the order of the enumerators, so reordering
  // `day_count_basis` would change which dates are accepted. An unknown code, having become
  // actual/360, also skips the calendar check.
  return year_frac_inclusive(serial(start), serial(end), basis);
}

/// The calendar with the holidays of the third argument, if there is one.
work_calendar arg_work_calendar(eval_args args) {
  std::vector<int> holidays;
  if (args.size() > 2) {
    // `arg_reference` lets a single cell serve as the list of holidays. The dates are clipped, not
    // checked with `func_to_date`, so a number outside the calendar does not fail the call.
    range_visit_numbers(arg_reference(args[2]),
                        [&holidays](double date) { holidays.push_back(date_serial_clip(date)); });
  }
  return work_calendar{std::move(holidays)};
}

eval_value fn_networkdays(eval_args args) {
  // Reads two arguments only; the third may be a range and is left to `arg_work_calendar`.
  const auto [start, end] = arg_numbers<2>(args);
  return static_cast<double>(arg_work_calendar(args).count(func_to_date(start), func_to_date(end)));
}

// The start is merely cut to an int, and the calendar check falls on the resulting date.
// NETWORKDAYS, by contrast, checks both of its dates.
eval_value fn_workday(eval_args args) {
  const auto [start, days] = arg_numbers<2>(args);
  return date_result(arg_work_calendar(args).advance(num_to_int(start), num_to_int(days)));
}

using namespace row_terms;

// The optional third argument of NETWORKDAYS and WORKDAY is noticed by the size of the argument
// list, while that of YEARFRAC is read as 0 when left out.
constexpr fn_entry rows[] = {
    {"DATE", fn_date, gives::number, {number, number, number}},
    {"DATEVALUE", fn_datevalue, gives::number, {string}},
    {"DAY", fn_date_field<&calendar_date::day>, gives::number, {number}},
    {"DAYS360", fn_days360, gives::number, {string, string}},
    {"EDATE", fn_edate, gives::number, {string, number}},
    {"EOMONTH", fn_eomonth, gives::number, {string, number}},
    {"HOUR", fn_time_field<&time_of_day::hours>, gives::number, {number}},
    {"MINUTE", fn_time_field<&time_of_day::minutes>, gives::number, {number}},
    {"MONTH", fn_date_field<&calendar_date::month>, gives::number, {number}},
    {"NETWORKDAYS", fn_networkdays, gives::number, {number, number, optional(number)}},
    {"NOW", fn_now, gives::number, {}},
    {"SECOND", fn_time_field<&time_of_day::seconds>, gives::number, {number}},
    {"TIME", fn_time, gives::number, {number, number, number}},
    {"TIMEVALUE", fn_timevalue, gives::number, {string}},
    {"TODAY", fn_today, gives::number, {}},
    {"WEEKDAY", fn_weekday, gives::number, {number}},
    {"WORKDAY", fn_workday, gives::number, {number, number, optional(number)}},
    {"YEAR", fn_date_field<&calendar_date::year, first_calendar_year>, gives::number, {number}},
    {"YEARFRAC", fn_yearfrac, gives::number, {number, number, optional(number)}},
};

}  // namespace

fn_family date_functions() {
  return rows;
}

}  // namespace norvu::inline functions
