#pragma once

#include <optional>

#include "charts/chart_context.h"
#include "charts/objects/draw_obj.h"

// Each builder reads the sheet, reports what is wrong, and draws what it can in the units of the
// data. The caller holds a `cell_pools_lock`.

namespace norvu::inline charts {

/// The chart of any kind, with its annotations. A type that is no kind is reported.
std::optional<drawing> graph_build(const chart_context& context);

/// Everything that is plotted as points, lines or bars in one frame.
drawing xy_graph_build(const chart_context& context);

/// Two plots over one X scale: the Y ranges above, and the lower variation ranges below.
drawing control_graph_build(const chart_context& context);

/// A pie for each dataset, in a near-square grid.
drawing pie_graph_build(const chart_context& context);

drawing surface_graph_build(const chart_context& context);
drawing contour_graph_build(const chart_context& context);

/// The texts that the datasets' annotation cells place by "(x,y)text", or by "(x,y,u,v)text" with
/// the point (u, v) of the text's box at the position.
drawing graph_annotations_build(const chart_context& context);

}  // namespace norvu::inline charts
