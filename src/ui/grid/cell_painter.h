#pragma once

#include "ui/window/pane.h"

namespace norvu::inline ui {

/// Draws one position of a region, if the region shows it: background, selection, grid lines and
/// page breaks, and the text or graph that lies on it, be it that of a neighbour. A stale formula
/// is computed first.
void pane_draw_cell(pane& view, const pane_region& region, cell_address at);

/// Draws the cursor's frame, if this is the current pane and it shows the cursor's cell.
void pane_draw_cursor(pane& view);

}  // namespace norvu::inline ui
