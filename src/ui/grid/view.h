#pragma once

// What can be asked of a sheet's window by the sheet's id. For a sheet without a window these do
// nothing. While painting is suppressed (see `paint_suppression`) no cell is drawn.

#include <X11/Intrinsic.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline ui {

void view_repaint_cell(sheet_id sheet, cell_address at);
void view_repaint_range(sheet_id sheet, packed_range range);

/// The headers, even while painting is suppressed, and all cells.
void view_repaint_all(sheet_id sheet);

/// The ranges of every region shown, unless painting is suppressed.
std::vector<packed_range> view_shown_ranges(sheet_id sheet);

void view_redraw_cursor(sheet_id sheet);

/// The sizes of the rows, or columns, from `first` on have changed.
void view_lines_changed(sheet_id sheet, sheet_axis axis, int first);

void view_update_scrollbars(sheet_id sheet);

/// Makes the cell the first one that the current pane shows, and puts the cursor on it.
void view_scroll_to(sheet_id sheet, cell_address at);

/// Moves the current pane's cursor, scrolling as little as needed.
void view_goto(sheet_id sheet, cell_address at);

/// Replaces the message line; an empty text clears it.
void view_message(sheet_id sheet, std::string_view text);

void view_set_undo_label(sheet_id sheet, std::string_view label, bool sensitive);

// The list of connected hosts.
void view_add_port(sheet_id sheet, int port, std::string_view peer);
void view_remove_port(sheet_id sheet, int port, std::string_view peer);

/// Makes the printer of that name, or else the first one, the sheet's printer.
void view_select_printer(sheet_id sheet, std::string_view name);

/// Redraws a graph wherever it is shown; 0 is no graph.
void view_graph_changed(sheet_id sheet, int graph);

/// Takes the pointer shape off the chart windows.
void view_reset_graph_cursors(sheet_id sheet);

}  // namespace norvu::inline ui
