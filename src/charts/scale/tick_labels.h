#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/scale/axis_scale.h"

namespace norvu::inline charts {

/// Whether "%g" writes the number with an exponent. One that is not finite is reported.
bool is_sci_notate(double value);

/// The number in label markup, as 1500 or 1.5x10^{3}; without `decimals`, with as many as it needs.
std::string gr_number_to_string(double value, bool scientific = false,
                                std::optional<int> decimals = std::nullopt);

/// One text for each tick. Numbers all get the decimals of the one that needs most.
std::vector<std::string> axis_tick_labels(const axis_ticks& ticks);

}  // namespace norvu::inline charts
