#pragma once

#include <vector>

namespace norvu::inline functions {

/// The day of the week of a date serial: 1 for Sunday to 7 for Saturday.
int weekday_of(int serial);

/// Mondays to Fridays, less some holidays. Dates are serials.
class work_calendar {
 public:
  explicit work_calendar(std::vector<int> holidays);

  /// The working days from one date to another, both included; negative when going back.
  int count(int start, int end) const;

  /// The date of the working day that makes up the count, going back for a negative one. The start
  /// itself is the first when it is a working day. 0 when the calendar ends before that.
  int advance(int start, int days) const;

 private:
  /// Ascending and distinct, and none on a weekend.
  std::vector<int> holidays_;
};

}  // namespace norvu::inline functions
