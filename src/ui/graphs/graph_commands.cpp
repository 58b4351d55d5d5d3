/*
 * Opens, finds and closes the windows of a sheet's graphs, and deletes graphs. An editor works on
 * a temporary graph and remembers the number it was opened from, while a viewer shows the sheet's
 * graph directly. Opening takes a free window, gives it its graph and only then sets it up.
 */
#include "ui/graphs/graph_commands.h"

#include <algorithm>

#include "charts/build/quick_graph.h"
#include "engine/display/overflow.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "ui/graphs/graph_menu.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/graphs/graph_window.h"
#include "ui/grid/selection.h"

namespace norvu::inline ui {

namespace {

/// A closed editor that has been given a new working copy, or null.
graph_window* take_editor(sheet_window& window) {
  graph_window* editor = graphwin_get_edit(window);
  if (editor == nullptr) return nullptr;
  editor->graph = graph_new_temp(window.sheet);
  // Zero means that no temporary graph could be made; the window then stays closed.
  return editor->graph != 0 ? editor : nullptr;
}

graph_window* first_viewer(sheet_window& window, int graph) {
  const std::vector<graph_window*> viewers = graphwin_showing(window, graph);
  return viewers.empty() ? nullptr : viewers.front();
}

}  // namespace

void graph_open_new(sheet_window& window, graph_type type) {
  graph_window* editor = take_editor(window);
  if (editor == nullptr) return;
  // The graph exists only as a working copy so far, so it counts as unsaved from the start.
  editor->modified = true;
  if (window.selection.shown) {
    qgraph_build(window.sheet, editor->graph, window.selection.range, type);
  } else {
    graphwin_graph(*editor).type = type;
  }
  // Follows the build, which still needs the selected range.
  sel_clear(window);
  graphwin_setup(*editor);
}

bool graph_open_editor(sheet_window& window, int graph) {
  // The lookup comes first, so a number without a graph takes up neither a window nor a working
  // copy.
  graph_window* editor = graph_lookup(window.sheet, graph) ? take_editor(window) : nullptr;
  if (editor == nullptr) return false;
  graph_copy(window.sheet, graph, window.sheet, editor->graph);
  editor->saved_number = graph;
  graphwin_setup(*editor);
  return true;
}

bool graph_open_viewer(sheet_window& window, int graph) {
  graph_window* viewer = graph_lookup(window.sheet, graph) ? graphwin_get_view(window) : nullptr;
  if (viewer == nullptr) return false;
  viewer->graph = graph;
  graphwin_setup(*viewer);
  return true;
}

bool graph_has_editor(sheet_window& window, int graph) {
  const std::vector<graph_window*> open = graphwin_list(window);
  // Compares the remembered number, because the editor's own graph is its working copy.
  return std::any_of(open.begin(), open.end(),
                     [graph](const graph_window* each) { return each->saved_number == graph; });
}

Widget graph_viewer_shell(sheet_window& window, int graph) {
  const graph_window* viewer = first_viewer(window, graph);
  return viewer != nullptr ? viewer->shell : nullptr;
}

bool graph_close_viewer(sheet_window& window, int graph) {
  graph_window* viewer = first_viewer(window, graph);
  if (viewer != nullptr) graphwin_close(*viewer);
  return viewer != nullptr;
}

// Windows go first, while the graph still exists. The list and the picture follow the deletion,
// because both look the graph up and must find it gone.
void graph_remove(sheet_window& window, int graph) {
  for (graph_window* each : graphwin_list(window)) {
    if (each->graph == graph) graphwin_close(*each);
    // Cuts the editor's tie to the deleted number, so `graph_has_editor` no longer finds it.
    if (each->saved_number == graph) each->saved_number = 0;
  }
  graph_delete(window.sheet, graph);
  graph_select_refresh(window);
  graph_pixmap_release_unused(window, graph);
  // Cells can still name the deleted graph, and their layout has to be worked out again without
  // its picture.
  if (graph_in_cell(window.sheet, graph)) {
    const bulk_change laying_out{window.sheet};
    span_mark_all(window.sheet);
  }
}

}  // namespace norvu::inline ui
