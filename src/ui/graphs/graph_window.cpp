/*
 * Keeps the graph windows of a sheet window and takes them through opening, sizing, drawing and
 * closing. A closed window stays in the list with graph 0 and is handed out again; the caller then
 * sets its graph and calls graphwin_setup. An editor renders into its own picture, while a viewer
 * relies on the one shared with the cells, and redrawing and closing take different paths for that
 * reason.
 */
#include "ui/graphs/graph_window.h"

#include <X11/Shell.h>
#include <X11/cursorfont.h>

#include <algorithm>

#include "engine/base/report.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/graphs/widget_size.h"
#include "ui/toolkit/pictures.h"
#include "ui/window/host_port.h"

namespace norvu::inline ui {

namespace {

constexpr int max_windows_of_a_kind = 20;

struct graph_windows : window_part {
  explicit graph_windows(sheet_window&) {}

  // Widget callbacks hold references to the windows. When the vector grows, only the pointers move
  // and the windows keep their addresses.
  std::vector<std::unique_ptr<graph_window>> all;
};

// Reuses the first closed window of the kind and creates one only when all of that kind are open.
// The limit counts per kind: with 20 editors open another is refused, but a viewer can still be
// had.
graph_window* closed_window(sheet_window& owner, graph_window_kind kind, std::string_view command,
                            message too_many) {
  auto& all = window_part_get<graph_windows>(owner).all;
  int in_use = 0;
  for (const auto& window : all) {
    if (window->kind != kind) continue;
    if (window->graph == 0) return window.get();
    ++in_use;
  }
  if (in_use < max_windows_of_a_kind) return all.emplace_back(graphwin_create(owner, kind)).get();
  error_report(owner.sheet, report_level::notice, report_flags::dialog, command, too_many);
  return nullptr;
}

arg_list size_args(const char* width, const char* height, device_size size) {
  return {{width, widget_dimension(size.width)}, {height, widget_dimension(size.height)}};
}

}  // namespace

graph_window* graphwin_get_edit(sheet_window& owner) {
  return closed_window(owner, graph_window_kind::editor, "Edit Graph",
                       message::too_many_graph_editors);
}

graph_window* graphwin_get_view(sheet_window& owner) {
  return closed_window(owner, graph_window_kind::viewer, "View Graph",
                       message::too_many_graph_viewers);
}

std::vector<graph_window*> graphwin_list(sheet_window& owner) {
  std::vector<graph_window*> open;
  for (const auto& window : window_part_get<graph_windows>(owner).all) {
    if (window->graph != 0) open.push_back(window.get());
  }
  return open;
}

std::vector<graph_window*> graphwin_showing(sheet_window& owner, int graph) {
  std::vector<graph_window*> windows = graphwin_list(owner);
  std::erase_if(windows, [graph](const graph_window* window) { return window->graph != graph; });
  return windows;
}

graph_def& graphwin_graph(const graph_window& window) {
  return *graph_lookup(window.owner.sheet, window.graph);
}

void graphwin_setup(graph_window& window) {
  shell_set_title(window.shell, graphwin_graph(window).name);
  if (window.is_editor()) rotdialog_update_button(window);
  // Fitting before the popup lets the window appear in its final size.
  graphwin_fit(window);
  graphwin_set_cursor(window, window.owner.host_cursor);
  XtPopup(window.shell, XtGrabNone);
  graphwin_redraw(window);
}

void graphwin_fit(graph_window& window) {
  // While this is set, graphwin_resize ignores resize callbacks. Otherwise the program's own
  // sizing could be taken for the user's and mark the graph as modified.
  const scoped_value<bool> sizing{window.sizing, true};
  const device_size area = graph_picture_size(window.owner, window.graph);
  const device_size size{area.width + window.decoration.width,
                         area.height + window.decoration.height};
  // Equal minimum and maximum sizes leave the user nothing to resize in a viewer. They are set
  // before the size itself, so that the new size lies within them.
  if (!window.is_editor()) {
    set_values(window.shell, size_args(XmNminWidth, XmNminHeight, size) +
                                 size_args(XmNmaxWidth, XmNmaxHeight, size));
  }
  set_values(window.shell, size_args(XmNwidth, XmNheight, size));
}

void graphwin_resize(graph_window& editor) {
  const device_size size = widget_size(editor.area);
  // Nothing is to be done while the program sizes the window, while it is closed, or when the
  // picture already has this size.
  if (editor.sizing || editor.graph == 0 || size == editor.picture.size()) return;
  const device_size character = graph_character_size(editor.owner);
  graph_def& graph = graphwin_graph(editor);
  // Graph sizes are in character units: with characters 8 pixels wide, an area of 600 pixels gives
  // a width of 75.
  graph.width = static_cast<float>(size.width) / static_cast<float>(character.width);
  graph.height = static_cast<float>(size.height) / static_cast<float>(character.height);
  editor.modified = true;
  graphwin_redraw(editor);
}

void graphwin_redraw(graph_window& window) {
  if (!window.is_editor()) return graph_pixmap_update_cells(window.owner, window.graph);

  window.picture.resize(graph_picture_size(window.owner, window.graph));
  // If the editor is closed during rendering, its picture is released, and show_in then finds no
  // pixmap and copies nothing.
  graph_render_into(window.owner, window.graph, window.picture,
                    [&window] { window.picture.show_in(window.area); });
}

const x_picture& graphwin_picture(const graph_window& window) {
  // A closed viewer has graph 0 and gets its own picture, which graphwin_redraw never fills for
  // viewers, so an expose event then paints nothing.
  return window.graph > 0 ? graph_pixmap_get(window.owner, window.graph) : window.picture;
}

void graphwin_set_modified(graph_window& editor) {
  editor.modified = true;
  if (!editor.defer_redraw) graphwin_redraw(editor);
}

void graphwin_set_cursor(const graph_window& window, Cursor cursor) {
  widget_set_cursor(window.shell, cursor);
  widget_set_cursor(window.area, hosts().watches_graph_picks() ? font_cursor(XC_crosshair) : None);
}

void graphwin_close(graph_window& window) {
  // Clearing the number first takes the window off the list of open ones, so a viewer no longer
  // counts as showing the graph when its picture is up for release. The local keeps the number for
  // the cleanup.
  const int graph = std::exchange(window.graph, 0);
  for (const auto& [name, dialog] : window.dialogs) dialog->close();
  XtPopdown(window.shell);
  if (!window.is_editor()) return graph_pixmap_release_unused(window.owner, graph);

  XtUnmanageChild(window.save_question);
  graph_delete(window.owner.sheet, graph);
  window.picture.release();
  // The next graph in this window must not inherit these: with a leftover number, Save would
  // replace the wrong graph instead of asking for a name.
  window.saved_number = 0;
  window.modified = window.defer_redraw = false;
}

}  // namespace norvu::inline ui
