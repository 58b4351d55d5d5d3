/*
 * Supplies the local time and the century for two-digit years, from the system clock or from a
 * moment set by a fixed_clock. Both values live in file-wide state, and the century, once decided,
 * is kept even if the year 2000 begins meanwhile.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <ctime>

namespace norvu::inline engine {

namespace {

constexpr int tm_year_origin = 1900;
constexpr int last_second = 59;
constexpr int later_century = 2000;

std::optional<local_time> fixed_now;
std::optional<int> century;

}  // namespace

local_time time_now_parts() {
  if (fixed_now) return *fixed_now;
  const std::time_t seconds = std::time(nullptr);
  std::tm now{};
  localtime_r(&seconds, &now);
  // tm counts years from 1900 and months from 0. A leap second may be reported as 60, which
  // time_value would refuse, so it becomes 59.
  return {.date = {tm_year_origin + now.tm_year, now.tm_mon + 1, now.tm_mday},
          .time = {now.tm_hour, now.tm_min, std::min(now.tm_sec, last_second)}};
}

int clock_century() {
  if (!century) {
    century = time_now_parts().date.year < later_century ? first_calendar_year : later_century;
  }
  return *century;
}

// The century is emptied along with setting the moment; otherwise one already decided would
// outlast the change.
fixed_clock::fixed_clock(local_time now) : now_{fixed_now, now}, century_{century, std::nullopt} {}

}  // namespace norvu::inline engine
