#pragma once

// The dialogs of a graph window. Each is made on first use, and filled whenever it is shown.

namespace norvu::inline ui {

struct graph_window;

/// Graph Options.
void ggendialog_show(graph_window& editor);

void axisdialog_show_x(graph_window& editor);
void axisdialog_show_y(graph_window& editor);
void axisdialog_show_yaux(graph_window& editor);
void axisdialog_show_z(graph_window& editor);

/// Data Set Options.
void gdialog_show(graph_window& editor);

void rotdialog_show(graph_window& editor);

/// Offers Rotate for a surface; for any other kind, locks its button and closes its dialog.
void rotdialog_update_button(graph_window& editor);

/// Asks for the file into which the graph is printed.
void gprtdialog_show(graph_window& window);

/// Prints at once when the destination is the printer alone, and otherwise asks for the file.
void graphwin_print(graph_window& window);

}  // namespace norvu::inline ui
