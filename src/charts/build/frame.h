#pragma once

#include "charts/data/dataset.h"
#include "charts/objects/display_list.h"

// A frame is everything of a chart that is not data. Its axes take their kind of values, and their
// category labels, from one dataset.

namespace norvu::inline charts {

struct chart_frame {
  /// The grid lines, to be put behind the data.
  drawing grid;
  /// Axes, title and legend.
  drawing frame;
  /// The data box, rounded to the ticks.
  box3d box;
};

/// Two axes around a rectangle; for a polar graph, four radii. The halves of a control chart take
/// no legend, the lower no title, and the upper shows no X axis.
chart_frame frame_new(const chart_context& context, const dataset_data& data, const box3d& box,
                      drawing legend);

/// The grid, the content clipped to the frame's box, and the frame.
displist_func framed(chart_frame frame, drawing content);

/// The graph's title, followed by `blank_lines` that keep it clear of the chart.
drawing graph_title(const chart_context& context, int blank_lines = 1);

/// A line at each tick of the coordinate `along`, which crosses `plane` in the coordinate `across`.
/// The third coordinate is that of the plane's `min`.
displist_func grid_lines_make(const std::vector<float>& ticks, box_coordinate along,
                              box_coordinate across, const box3d& plane, const color_cell& color);

}  // namespace norvu::inline charts
