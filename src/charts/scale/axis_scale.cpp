/*
 * Divides an axis into ticks for plain numbers, logarithms, dates and times. A request is put in
 * order and offered to the scale of its kind; when that gives nothing, the linear division takes
 * over, and its linear notation makes the labels plain numbers. Linear and time ticks are laid out
 * by axis_fill_ticks.
 */
#include "charts/scale/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "charts/scale/calendar_scale.h"
#include "charts/scale/log_scale.h"
#include "engine/base/number.h"

namespace norvu::inline charts {

namespace {

value_range ordered(value_range range) {
  return {std::min(range.min, range.max), std::max(range.min, range.max)};
}

// The step is not rounded: a widened range of 0 to 10 with 5 ticks gives steps of 2.5. The count
// must be at least two, as count - 1 is the divisor.
axis_ticks axis_linear_fixed(value_range range, int count) {
  range = range_widened(range);
  return axis_fill_ticks(range, count, chart_float((double{range.max} - range.min) / (count - 1)));
}

std::optional<axis_ticks> special_scale(const axis_request& request, value_range range) {
  if (request.kind == axis_value_kind::number) {
    if (!request.log) return std::nullopt;
    return request.automatic ? axis_log_auto(range) : axis_log_fixed(range, request.count);
  }
  const bool dates = request.kind == axis_value_kind::date;
  if (request.automatic) return dates ? axis_date_auto(range) : axis_time_auto(range);
  // A fixed count spaces dates and times evenly like numbers, so a tick can fall between two days.
  axis_ticks ticks = axis_linear_fixed(range, request.count);
  ticks.notation = dates ? tick_notation::date : tick_notation::time;
  return ticks;
}

}  // namespace

axis_ticks axis_scale(const axis_request& request) {
  const value_range range = ordered(request.range);
  if (auto ticks = special_scale(request, range)) return std::move(*ticks);
  return request.automatic ? axis_linear_auto(range) : axis_linear_fixed(range, request.count);
}

axis_ticks axis_linear_auto(value_range range) {
  constexpr double divisors[] = {2, 2, 2.5};
  constexpr double most_unused_room = 0.2;
  // Enough ticks, and the fewest that do when they waste little room.
  constexpr int plenty_of_ticks = 5;
  constexpr int fewest_ticks = 3;
  /// So that a span of exactly a power of ten is not taken for the next power.
  constexpr double span_allowance = 0.999;
  const auto [min, max] = range_widened(ordered(range));
  const float span = chart_float((double{max} - min) * span_allowance);

  // Starts at twice the power of ten above the span; the divisors then walk down through 10, 5, 2
  // and 1 times each decade. For 0 to 70, step 100 gives too few ticks, 50 leaves 43% unused room,
  // and 20 gives five ticks from 0 to 80.
  float step = chart_float(2 * std::pow(10.0, std::floor(std::log10(double{span})) + 1));
  for (std::size_t turn = 0;; ++turn) {
    step = chart_float(step / divisors[turn % std::size(divisors)]);
    const float lo = chart_float(std::floor(min / double{step}) * step);
    const float hi = chart_float(std::ceil(max / double{step}) * step);
    const int count = num_to_int((double{hi} - lo) / step + 1.5);
    const double unused_room = (count - 1) / double{span} * step - 1;
    if (count >= plenty_of_ticks || (count >= fewest_ticks && unused_room <= most_unused_room)) {
      return axis_fill_ticks({lo, hi}, count, step);
    }
  }
}

axis_ticks axis_fill_ticks(value_range range, int count, float step) {
  /// Of a step: a tick that lies this near 0 is one that rounding has moved off it.
  constexpr double zero_allowance = 0.001;
  axis_ticks ticks{range, {}};
  for (int i = 0; i < count; ++i) {
    // Multiplying from the start, not adding step by step, keeps rounding errors from piling up.
    // From -0.3 in steps of 0.1 the fourth value is about -7e-9, which becomes 0.
    const float value = chart_float(range.min + i * double{step});
    const bool is_zero = range.min <= 0 && std::abs(value) < step * zero_allowance;
    ticks.values.push_back(is_zero ? 0 : value);
  }
  return ticks;
}

}  // namespace norvu::inline charts
