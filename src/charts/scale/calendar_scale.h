#pragma once

#include <optional>

#include "charts/scale/axis_scale.h"

// Ranges are in order.

namespace norvu::inline charts {

/// Ticks at days, weeks, months or years. Nothing when one would lie outside the calendar.
std::optional<axis_ticks> axis_date_auto(value_range range);

/// Ticks at round seconds, minutes or hours. Nothing for negative times, or over 1000 ticks.
std::optional<axis_ticks> axis_time_auto(value_range range);

}  // namespace norvu::inline charts
