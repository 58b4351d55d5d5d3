#pragma once

#include "charts/chart_surface.h"
#include "engine/base/sheet_id.h"
#include "engine/graphs/graph_def.h"

namespace norvu::inline charts {

/// What all builders of one chart share.
struct chart_context {
  /// A private copy: the stored graph may change or go while its data are read.
  graph_def graph;
  chart_surface& surface;
  /// The width of the picture in pixels.
  int width;

  color_cell foreground() const;
  color_cell background() const;

  /// The colour of that number; the foreground for 0.
  color_cell color(int number) const;

  /// The font of those codes. One that names nothing, as 0 does, stands for the graph's own.
  chart_font font(chart_font codes) const;

  template <class Code>
  text_style style(int color_number, const graph_font<Code>& codes) const {
    return {color(color_number), font({codes.family, codes.style, codes.size})};
  }
};

}  // namespace norvu::inline charts
