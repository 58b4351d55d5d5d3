/*
 * Places logarithmic ticks on a ladder of rungs at 1, 2 and 5 times each power of ten. A range is
 * first turned into the rungs that enclose it, either whole decades or single rungs, and only then
 * into logarithms. Working on integer rungs lets the fixed scale add or drop ticks without
 * rounding.
 */
#include "charts/scale/log_scale.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline charts {

namespace {

constexpr float largest_logarithm = 500;

/// Ticks stand on the rungs of a ladder ... 0.5, 1, 2, 5, 10 ..., of which 1 is rung 0.
constexpr int rungs_per_decade = 3;

struct ladder {
  int first;
  int last;
  int stride;

  // Both ends are multiples of the stride, so the last tick lands on the last rung.
  int count() const { return (last - first) / stride + 1; }
};

// Rounds down, also below 0, where integer division would not: rung -1 is in decade -1, at place
// 2, which is 0.5.
int decade_of(int rung) {
  return static_cast<int>(std::floor(static_cast<double>(rung) / rungs_per_decade));
}

float rung_logarithm(int rung) {
  constexpr double within_decade[rungs_per_decade] = {0, 0.30103, 0.30103 + 0.39794};
  const int decade = decade_of(rung);
  return chart_float(decade + within_decade[rung - decade * rungs_per_decade]);
}

std::optional<ladder> automatic_ladder(value_range range) {
  if (range.min < -largest_logarithm || range.max > largest_logarithm) return std::nullopt;
  const int first = rungs_per_decade * static_cast<int>(std::floor(range.min + 0.001));
  const int last = rungs_per_decade * static_cast<int>(std::ceil(range.max - 0.001));
  if (range.max - range.min >= 2) return ladder{first, last, rungs_per_decade};

  // Starts one rung outside, because the allowance of 0.001 above may have put an end just inside
  // the range. For 3 to 40 the ends close in from rungs -1 and 7 to 1 and 5, giving 2, 5, 10, 20
  // and 50.
  ladder near{first - 1, last + 1, 1};
  while (rung_logarithm(near.first + 1) <= range.min) ++near.first;
  while (rung_logarithm(near.last - 1) >= range.max) --near.last;
  return near;
}

axis_ticks axis_log_ticks(const ladder& rungs) {
  axis_ticks ticks{
      {rung_logarithm(rungs.first), rung_logarithm(rungs.last)}, {}, tick_notation::logarithmic};
  for (int rung = rungs.first; rung <= rungs.last; rung += rungs.stride) {
    ticks.values.push_back(rung_logarithm(rung));
  }
  return ticks;
}

}  // namespace

std::optional<axis_ticks> axis_log_auto(value_range range) {
  const auto rungs = automatic_ladder(range);
  if (!rungs) return std::nullopt;
  return axis_log_ticks(*rungs);
}

std::optional<axis_ticks> axis_log_fixed(value_range range, int count) {
  const auto automatic = automatic_ladder(range);
  if (!automatic) return std::nullopt;

  ladder fine{automatic->first, automatic->last, 1};
  const int missing = count - fine.count();
  if (missing > 0) {
    fine.first -= missing / 2;
    // The upper end takes the odd rung: of three missing, one goes below and two above.
    fine.last += missing - missing / 2;
    return axis_log_ticks(fine);
  }
  // Takes the nearer count, and the automatic ladder on a tie. Three decades offer 10 or 4 ticks,
  // so a request for 8 gets 10 and one for 6 gets 4.
  return axis_log_ticks(-missing < std::abs(automatic->count() - count) ? fine : *automatic);
}

}  // namespace norvu::inline charts
