#pragma once

#include "charts/style/bitmap.h"
#include "engine/graphs/graph_codes.h"

namespace norvu::inline charts {

inline constexpr int fill_pattern_count = 8;

struct fill_pattern {
  int index;  ///< A `graph_fill`.
  chart_bitmap bits;
};

/// A number outside the table gives its last row.
const fill_pattern& fill_pattern_get(int index);

/// The grey that stands in for a colour on a monochrome display.
const fill_pattern& fill_pattern_for_luminance(double luminance);

inline bool fill_pattern_is_none(const fill_pattern& pattern) {
  return pattern.index == graph_fill::none;
}

inline bool fill_pattern_is_solid(const fill_pattern& pattern) {
  return pattern.index == graph_fill::solid;
}

}  // namespace norvu::inline charts
