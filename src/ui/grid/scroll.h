#pragma once

// Changing what a pane shows, and its scroll bars. The cursor stays on its cell, so the caller
// follows with `pane_set_cursor`. Watching hosts are told of every change.

#include "ui/grid/motion.h"

namespace norvu::inline ui {

/// Makes `first` the first cell shown, and repaints what has moved.
void pane_show_from(pane& view, cell_address first);

/// Scrolls by one line, by copying pixels; forward, by as many as it takes to show more of the
/// next line. False at the home line and at the end of the sheet.
bool scroll_one(pane& view, sheet_axis axis, direction way);

/// Tells watching hosts what the pane shows.
void pane_announce_view(const pane& view);

/// Fits the pane's scroll bars to what it shows and to the used part of the sheet.
void pane_update_scrollbars(pane& view);

/// The same for every pane.
void scrollbars_update(sheet_window& window);

/// Makes the scroll bar of that axis move the pane.
void scrollbar_add_callbacks(pane& view, sheet_axis axis);

}  // namespace norvu::inline ui
