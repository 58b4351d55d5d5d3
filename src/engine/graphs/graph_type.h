#pragma once

namespace norvu::inline engine {

/// The kinds of chart, by the codes that files and hosts use.
enum class graph_type {
  xy = 0,
  surface = 1,
  pie = 2,
  polar = 3,
  bar = 4,
  hi_lo = 5,
  histogram = 6,
  contour = 7,
  scatter = 8,
  box = 9,
  control = 10,
  control_lower = 11,  ///< Half of a control chart while it is built; not a kind of its own.
  control_upper = 12,  ///< Likewise.
  stacked_xy = 13,
  stacked_bar = 14,
};

/// False for the halves of a control chart and for codes that name nothing.
constexpr bool graph_type_is_kind(graph_type type) {
  return (type >= graph_type::xy && type <= graph_type::control) ||
         type == graph_type::stacked_xy || type == graph_type::stacked_bar;
}

}  // namespace norvu::inline engine
