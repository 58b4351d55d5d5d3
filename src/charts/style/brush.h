#pragma once

#include "charts/style/color.h"
#include "charts/style/fill_pattern.h"
#include "charts/style/line_style.h"
#include "charts/style/marker_style.h"

namespace norvu::inline charts {

/// How a line is drawn. The default draws nothing.
struct line_brush {
  const line_style* style = &line_style_get(graph_line::none);
  int width = 1;  ///< 1..4 points in print; on the screen every line is one pixel wide.
  color_cell color{};
  const marker_style* marker = &marker_get(graph_marker::none);
  bool spline = false;
};

inline line_brush brush_solid(int width, const color_cell& color) {
  return {&line_style_get(graph_line::solid), width, color};
}

/// How the inside of a shape is filled. The default leaves it as it is.
struct fill_brush {
  const fill_pattern* pattern = &fill_pattern_get(graph_fill::none);
  color_cell color{rgb_white};
};

inline fill_brush fill_solid(const color_cell& color) {
  return {&fill_pattern_get(graph_fill::solid), color};
}

/// Solid, or on a monochrome display the grey pattern that stands in for the colour.
inline fill_brush fill_for_color(const color_cell& color, bool monochrome) {
  if (!monochrome) return fill_solid(color);
  return {&fill_pattern_for_luminance(gcolor_luminance(color.rgb)), color};
}

}  // namespace norvu::inline charts
