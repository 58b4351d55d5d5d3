#pragma once

#include <memory>
#include <optional>

#include "charts/chart_surface.h"
#include "charts/objects/pick_list.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline charts {

/// Builds the chart from the graph and the sheet's cells as they are now, and draws it. After an
/// error, which is reported, the picture shows only the background. The graph keeps what is needed
/// for `graph_pick` and for printing.
///
/// Computing a cell can wait for a host, which may ask for anything meanwhile. A rendering asked
/// for during another is made when that has ended, so the picture is complete only at the
/// surface's `finish`; and when this returns, the graph or its sheet may be gone.
void graph_render(sheet_id sheet, int graph, std::shared_ptr<chart_surface> surface);

/// The cells of the value nearest to a pixel of the graph's last rendering.
std::optional<pick_info> graph_pick(sheet_id sheet, int graph, int x, int y);

}  // namespace norvu::inline charts
