#pragma once

#include <optional>

#include "engine/base/calendar.h"
#include "engine/base/scoped_value.h"

namespace norvu::inline engine {

struct local_time {
  calendar_date date;
  time_of_day time;
};

/// The local date and time now.
local_time time_now_parts();

/// The century of two-digit years, 1900 or 2000. The clock decides it once, on first need.
int clock_century();

/// Stops the clock at a moment for the guard's lifetime; the century follows that moment.
class [[nodiscard]] fixed_clock {
 public:
  explicit fixed_clock(local_time now);

 private:
  scoped_value<std::optional<local_time>> now_;
  scoped_value<std::optional<int>> century_;
};

}  // namespace norvu::inline engine
