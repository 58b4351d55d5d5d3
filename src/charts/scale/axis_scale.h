#pragma once

#include <vector>

#include "charts/geometry/box3d.h"

namespace norvu::inline charts {

/// What the values on an axis mean.
enum class axis_value_kind { number, date, time };

/// How an axis is to be divided.
struct axis_request {
  /// In decimal logarithms if `log` is set.
  value_range range;
  axis_value_kind kind = axis_value_kind::number;
  bool log = false;
  bool automatic = true;
  /// The ticks wanted when they are not automatic: at least two.
  int count = 0;
};

enum class tick_notation { linear, logarithmic, date, time };

struct axis_ticks {
  /// The requested range, rounded to the ticks.
  value_range range;
  std::vector<float> values;
  tick_notation notation = tick_notation::linear;
};

/// Values that cannot be dates, times or logarithms get the ticks of plain numbers.
axis_ticks axis_scale(const axis_request& request);

/// Steps of 1, 2 or 5 times a power of ten: the largest that gives three ticks without much
/// unused room, or else five.
axis_ticks axis_linear_auto(value_range range);

/// `count` ticks from `range.min` on. One that misses 0 only by rounding is put on it.
axis_ticks axis_fill_ticks(value_range range, int count, float step);

}  // namespace norvu::inline charts
