/*
 * Counts the working days between two date serials in closed form and finds the n-th one by
 * walking day by day, both against a holiday list that the constructor first puts in order.
 */
#include "functions/finance/workdays.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/calendar.h"

namespace norvu::inline functions {

namespace {

constexpr int days_per_week = 7;
constexpr int workdays_per_week = 5;
constexpr int sunday = 1;
constexpr int saturday = 7;

bool is_weekend(int serial) {
  return weekday_of(serial) == sunday || weekday_of(serial) == saturday;
}

/// The Mondays to Fridays before a date, counted from serial 1, which is a Sunday.
int weekdays_before(int serial) {
  // Serial 10, a Tuesday, has 9 days before it: one full week gives 5 and the remainder 2 gives 1,
  // the Monday. The maximum keeps a remainder of 0 from counting as -1.
  const int days = serial - 1;
  return days / days_per_week * workdays_per_week + std::max(days % days_per_week - 1, 0);
}

}  // namespace

int weekday_of(int serial) {
  return (serial + days_per_week - 1) % days_per_week + 1;
}

work_calendar::work_calendar(std::vector<int> holidays) : holidays_(std::move(holidays)) {
  // count() leaves weekends out already, so a holiday on one would be subtracted a second time.
  std::erase_if(holidays_, is_weekend);
  std::sort(holidays_.begin(), holidays_.end());
  holidays_.erase(std::unique(holidays_.begin(), holidays_.end()), holidays_.end());
}

int work_calendar::count(int start, int end) const {
  if (end < start) return -count(end, start);
  const auto holidays = std::upper_bound(holidays_.begin(), holidays_.end(), end) -
                        std::lower_bound(holidays_.begin(), holidays_.end(), start);
  return weekdays_before(end + 1) - weekdays_before(start) - static_cast<int>(holidays);
}

int work_calendar::advance(int start, int days) const {
  const int step = days < 0 ? -1 : 1;
  long long remaining = std::llabs(days);
  for (int date = start; date >= 0 && date <= last_date_serial; date += step) {
    if (is_weekend(date) || std::binary_search(holidays_.begin(), holidays_.end(), date)) continue;
    // A count of 0 acts like 1, as the first working day met already brings it below zero.
    if (--remaining <= 0) return date;
  }
  return 0;
}

}  // namespace norvu::inline functions
