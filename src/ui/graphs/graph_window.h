#pragma once

// The top-level windows that show a graph. An editor shows a working copy, which is a temporary
// graph; a viewer shows a graph of the sheet, in the picture that it shares with the graph's cells.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/dialogs/dialog_frame.h"
#include "ui/graphs/x_picture.h"

namespace norvu::inline engine {
struct graph_def;
}  // namespace norvu::inline engine

namespace norvu::inline ui {

enum class graph_window_kind { editor, viewer };

/// It is kept, with its widgets, for the next graph when it is closed.
struct graph_window {
  graph_window(sheet_window& its_owner, graph_window_kind its_kind)
      : owner{its_owner}, kind{its_kind} {}

  sheet_window& owner;
  graph_window_kind kind;
  /// The graph shown; 0 while the window is closed.
  int graph = 0;

  Widget shell = nullptr;
  Widget area = nullptr;
  /// Those that have been shown, by their widget names.
  std::map<std::string_view, std::unique_ptr<dialog_frame>> dialogs;
  /// What the shell has around the drawing area.
  device_size decoration{};

  // Of an editor.
  Widget rotate_button = nullptr;
  Widget save_question = nullptr;
  x_picture picture;
  /// The graph of the sheet that Save replaces; 0 for none yet.
  int saved_number = 0;
  bool modified = false;
  bool defer_redraw = false;
  /// What follows the name prompt.
  bool close_after_saving = false;
  /// The window is being sized by the program rather than by the user.
  bool sizing = false;

  bool is_editor() const { return kind == graph_window_kind::editor; }
};

/// Builds and realizes a window, which stays closed.
std::unique_ptr<graph_window> graphwin_create(sheet_window& owner, graph_window_kind kind);

// A closed window, to which the caller gives a graph before `graphwin_setup`. Null when all twenty
// are open, which is reported.
graph_window* graphwin_get_edit(sheet_window& owner);
graph_window* graphwin_get_view(sheet_window& owner);

/// The open windows.
std::vector<graph_window*> graphwin_list(sheet_window& owner);

/// The editor of a temporary graph, or the viewers of one of the sheet's.
std::vector<graph_window*> graphwin_showing(sheet_window& owner, int graph);

/// The graph of an open window.
graph_def& graphwin_graph(const graph_window& window);

/// Titles, sizes, raises and draws the window.
void graphwin_setup(graph_window& window);

/// Gives the drawing area the size of the graph, and holds a viewer to it.
void graphwin_fit(graph_window& window);

/// The user has resized an editor: its graph takes the size of the drawing area.
void graphwin_resize(graph_window& editor);

/// Renders the graph. A host may close the window meanwhile.
void graphwin_redraw(graph_window& window);

/// What the window shows.
const x_picture& graphwin_picture(const graph_window& window);

/// A dialog has changed the working copy, which is redrawn unless that is deferred.
void graphwin_set_modified(graph_window& editor);

/// Shows the pointer shape, or the default for None; over the chart, a crosshair while hosts watch.
void graphwin_set_cursor(const graph_window& window, Cursor cursor);

/// Also closes its dialogs, and deletes a working copy without asking.
void graphwin_close(graph_window& window);

}  // namespace norvu::inline ui
