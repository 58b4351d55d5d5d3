#pragma once

// What menus and hosts can do with the graphs of a sheet window. `graph` is one of the sheet's
// graphs 1..100. Opening a window draws the graph, which can wait for a host (see `graph_render`).
// To draw a graph again wherever it is shown, see `view_graph_changed`.

#include <X11/Intrinsic.h>

#include "engine/graphs/graph_type.h"

namespace norvu::inline ui {

struct sheet_window;

/// Opens an editor on a graph of that kind which is not saved yet, made from the shown selection.
void graph_open_new(sheet_window& window, graph_type type);

// These open one more window, also when the graph has one already. False when there is no such
// graph, or when all twenty windows of the kind are in use, which is reported.

/// The editor works on a copy until the user saves it.
bool graph_open_editor(sheet_window& window, int graph);
bool graph_open_viewer(sheet_window& window, int graph);

/// Whether an editor was opened from the graph, or has saved into it.
bool graph_has_editor(sheet_window& window, int graph);

/// The realized top-level shell of the graph's first viewer; null when it has none.
Widget graph_viewer_shell(sheet_window& window, int graph);

/// Closes the graph's first viewer; false when it has none.
bool graph_close_viewer(sheet_window& window, int graph);

/// Deletes the graph with its viewers and its picture, and lays out the cells that showed it. Its
/// editors stay open, as editors of a new graph. The sheet is not marked modified.
void graph_remove(sheet_window& window, int graph);

}  // namespace norvu::inline ui
