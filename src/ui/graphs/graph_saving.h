#pragma once

// How an editor's working copy gets into the sheet.

#include <X11/Intrinsic.h>

namespace norvu::inline ui {

struct graph_window;

/// Replaces the graph that the editor came from; for a new graph, as `graphwin_save_as`.
void graphwin_save(graph_window& editor);

/// Asks for a name, and stores the working copy as one more graph of the sheet.
void graphwin_save_as(graph_window& editor);

/// Stores the working copy as one more graph, and opens another editor on that.
void graphwin_duplicate(graph_window& editor);

/// Closes the editor, after the save question if it holds changes.
void graphwin_cancel(graph_window& editor);

Widget graph_save_question_create(graph_window& editor);

}  // namespace norvu::inline ui
