#pragma once

#include <optional>

#include "charts/scale/axis_scale.h"

// Ranges, in order, and ticks are decimal logarithms. A range far beyond the logarithm of any
// number gives nothing.

namespace norvu::inline charts {

/// A tick at each decade if the range spans two or more, else at 1, 2 and 5 times a power of ten.
std::optional<axis_ticks> axis_log_auto(value_range range);

/// As near `count` ticks as these two spacings allow, and never fewer than the automatic ones.
std::optional<axis_ticks> axis_log_fixed(value_range range, int count);

}  // namespace norvu::inline charts
