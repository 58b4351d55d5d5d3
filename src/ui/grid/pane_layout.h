#pragma once

// Opening, sizing and closing panes, and their locked titles.

#include <optional>

#include "files/ports/file_window_port.h"
#include "ui/window/pane.h"

namespace norvu::inline ui {

/// Opens the pane of that index, or rearranges it. An index that names no pane is ignored, and what
/// lies off the sheet is brought onto it. The window is sized to fit, unless the pane was open
/// already and automatic resizing is off.
void pane_setup(sheet_window& window, int index, const saved_pane& wanted);

/// What `pane_setup` needs to arrange the pane as it is now; nothing for a pane that is not open.
std::optional<saved_pane> pane_describe(const sheet_window& window, int index);

/// Follows a change of fonts, line sizes or titles: sizes headers and titles again, and fills the
/// data area with what is left of the window. It does not paint.
void pane_layout(pane& view);

/// The same for every pane.
void window_layout_panes(sheet_window& window);

/// Realizes the sheet window and lays its panes out, with pane 0 showing the lines that it was set
/// up with: the window takes its width from them, and the menu bar and tool bar wrap within it.
void window_realize(sheet_window& window);

/// Follows the user's resizing of the window.
void pane_resized(pane& view, sheet_axis axis);

/// Makes titles of the shown rows above the cursor and the shown columns left of it.
void pane_lock_titles(pane& view);
void pane_unlock_titles(pane& view);

/// Opens a view window on the start of the sheet.
void view_open_new(sheet_window& window);

/// Closes a view window; the main pane becomes the current one, and is never closed itself.
void view_close(pane& view);

}  // namespace norvu::inline ui
