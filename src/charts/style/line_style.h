#pragma once

#include <span>
#include <string>

#include "engine/graphs/graph_codes.h"

namespace norvu::inline charts {

inline constexpr int line_style_count = 7;

struct line_style {
  int index;  ///< A `graph_line`.
  /// The lengths of the dashes and gaps in pixels or points; none for an unbroken line.
  std::span<const char> dashes;
};

/// A number outside the table gives its last row.
const line_style& line_style_get(int index);

inline bool line_style_is_none(const line_style& style) {
  return style.index < graph_line::solid;
}
inline bool line_style_is_solid(const line_style& style) {
  return style.dashes.empty();
}

/// Appends the PostScript procedures LS0 to LS6.
void ps_write_dash_procs(std::string& out, double scale);

}  // namespace norvu::inline charts
