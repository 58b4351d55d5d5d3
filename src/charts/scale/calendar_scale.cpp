/*
 * Places ticks on calendar and clock units, with dates as day serials and times as fractions of a
 * day. The span of the range picks the unit, the range is widened outward to whole units, and the
 * outermost ticks become the new range. Years are divided by axis_linear_auto and times are laid
 * out by axis_fill_ticks. An empty result makes axis_scale fall back to plain numbers.
 */
#include "charts/scale/calendar_scale.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/calendar.h"

namespace norvu::inline charts {

namespace {

constexpr int days_per_week = 7;

// A range of fewer days than these gets a tick each day, week or month; a longer one yearly ticks.
constexpr int daily_below = 11;
constexpr int weekly_below = 60;
// One more than a leap year has, so yearly ticks are used only where at least two years are
// counted.
constexpr int monthly_below = 367;

/// The serials `nth(0)`, `nth(1)` ... up to the first that is not before `end`, or is no date.
template <class Nth>
std::vector<int> serials_through(int end, Nth nth) {
  std::vector<int> serials{nth(0)};
  // A serial of 0 or less also ends the loop, which would otherwise never reach the end once dates
  // run out. The bad serial stays in the list for axis_date_auto to turn down.
  while (serials.back() < end && serials.back() > 0) {
    serials.push_back(nth(static_cast<int>(serials.size())));
  }
  return serials;
}

// Ticks fall on 1 January. A range that ends on 10 June 2004 is scaled up to 2005, but one that
// ends on 1 January 2004 stops there, without an extra year.
std::vector<int> yearly_serials(calendar_date first, calendar_date last) {
  const bool new_year = last.month == 1 && last.day == 1;
  const auto counted = [](int year) { return static_cast<float>(year - first_calendar_year); };
  const axis_ticks years =
      axis_linear_auto({counted(first.year), counted(new_year ? last.year : last.year + 1)});
  std::vector<int> serials;
  for (const float year : years.values) {
    serials.push_back(date_serial({first_calendar_year + static_cast<int>(year), 1, 1}));
  }
  return serials;
}

// Both serials must lie in the calendar, because the results of date_split are used unchecked;
// axis_date_auto sees to that.
std::vector<int> tick_serials(int first, int last) {
  const int days = last - first;
  if (days < daily_below) return serials_through(last, [&](int n) { return first + n; });

  const calendar_date date = *date_split(first);
  if (days < weekly_below) {
    // Weeks are counted from the first of the month, not from a weekday: a range that starts on
    // the 17th gets its first tick on the 15th, then the 22nd and 29th.
    const int start = first - (date.day - 1) % days_per_week;
    return serials_through(last, [&](int n) { return start + n * days_per_week; });
  }
  if (days < monthly_below) {
    const int start = first - (date.day - 1);
    return serials_through(last, [&](int n) { return date_add_months(start, n); });
  }
  return yearly_serials(date, *date_split(last));
}

constexpr double seconds_per_day = 86400;
constexpr int most_time_ticks = 1000;

/// A step, and the span below which it is taken.
struct time_step {
  double below;
  double step;
};

constexpr time_step sixtieth_steps[] = {{10, 1}, {20, 5}, {30, 10}, {60, 15}, {0, 30}};
constexpr time_step hour_steps[] = {{4, 1}, {6, 2}, {8, 3}, {12, 4}, {0, 6}};

// The last row is never compared, only taken when no other fits, so its limit of 0 has no effect.
// A span of 25 sixtieths gets steps of 10.
double step_for(double span, std::span<const time_step> steps) {
  return std::find_if(steps.begin(), steps.end() - 1,
                      [&](const time_step& choice) { return span < choice.below; })
      ->step;
}

}  // namespace

std::optional<axis_ticks> axis_date_auto(value_range range) {
  if (range.min < 1 || range.min >= last_date_serial || range.max > last_date_serial) {
    return std::nullopt;
  }
  const int first = static_cast<int>(range.min);
  // A range within one day still gets two ticks. This is why a minimum on the last date is refused
  // above: it leaves no next day.
  const int last = std::max(static_cast<int>(std::ceil(range.max)), first + 1);

  axis_ticks ticks{{}, {}, tick_notation::date};
  for (const int serial : tick_serials(first, last)) {
    // Rounding outward to a week, month or year can pass the end of the calendar even when the
    // range itself does not.
    if (!date_split(serial)) return std::nullopt;
    ticks.values.push_back(static_cast<float>(serial));
  }
  ticks.range = {ticks.values.front(), ticks.values.back()};
  return ticks;
}

std::optional<axis_ticks> axis_time_auto(value_range range) {
  if (range.min < 0 || range.max > last_date_serial) return std::nullopt;
  const double first = std::round(range.min * seconds_per_day);
  const double last = std::max(std::round(range.max * seconds_per_day), first + 1);

  // The largest unit of which the range holds two.
  constexpr double minute = 60, hour = 3600;
  // For 0.25 to 0.5, six hours, the unit is the hour and the step 3, which puts ticks at 6, 9 and
  // 12 o'clock.
  const double unit = last - first >= 2 * hour ? hour : last - first >= 2 * minute ? minute : 1;
  const double from = std::floor(first / unit);
  const double to = std::ceil(last / unit);
  const double step = step_for(to - from, unit == hour ? hour_steps : sixtieth_steps);

  const double lo = std::floor(from / step);
  const double hi = std::ceil(to / step);
  // Compared before the conversion to int, so a huge count never reaches it.
  if (hi - lo >= most_time_ticks) return std::nullopt;
  const double days = step * unit / seconds_per_day;
  axis_ticks ticks = axis_fill_ticks({chart_float(lo * days), chart_float(hi * days)},
                                     static_cast<int>(hi - lo) + 1, chart_float(days));
  ticks.notation = tick_notation::time;
  return ticks;
}

}  // namespace norvu::inline charts
