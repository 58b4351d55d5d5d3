/*
 * Carries requests made by sheet id to the window that shows the sheet. Most functions look the
 * window up and return quietly when there is none. Those that draw cells also heed the window's
 * `paint_suppressed` flag, and put the cursor back after painting, since the cells may have been
 * drawn over it.
 */
#include "ui/grid/view.h"

#include <Xm/List.h>
#include <fmt/core.h>

#include "files/printer_list.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/pane_paint.h"
#include "ui/grid/scroll.h"
#include "ui/toolkit/application.h"
#include "ui/window/chart_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// The sheet's window, unless painting is suppressed.
sheet_window* painting_window(sheet_id sheet) {
  // Both reasons not to paint come back as null, so callers need a single test.
  sheet_window* window = window_of_sheet(sheet);
  return window != nullptr && !window->paint_suppressed ? window : nullptr;
}

/// Also brings the edit line and the tool bar up to date with the cursor's cell.
void put_cursor_back(sheet_window& window) {
  // The cursor is set to the address that it already has, just for the effects of setting it.
  pane_set_cursor(*window.current_pane, window.cursor());
}

Widget connection_list(const sheet_window& window) {
  // The star lets the lookup find the list at any depth below the dialog.
  return XtNameToWidget(window.widgets.connection_dialog, "*ItemsList");
}

// Adding and removing must build the same text, because an item is found again by its text: port 3
// and peer "alpha" give "Port 3 -- alpha".
std::string port_item(int port, std::string_view peer) {
  return fmt::format("Port {} -- {}", port, peer);
}

}  // namespace

void view_repaint_cell(sheet_id sheet, cell_address at) {
  sheet_window* window = painting_window(sheet);
  if (window == nullptr || !at.on_sheet()) return;
  for_each_pane(*window, [&](pane& view) { pane_paint_range(view, {at, at, 0}); });
  // Painting one cell can disturb the cursor only when it stands on that cell.
  if (window->cursor() == at) put_cursor_back(*window);
}

void view_repaint_range(sheet_id sheet, packed_range range) {
  sheet_window* window = painting_window(sheet);
  if (window == nullptr) return;
  for_each_pane(*window, [&](pane& view) { pane_paint_range(view, range); });
  put_cursor_back(*window);
}

void view_repaint_all(sheet_id sheet) {
  // `painting_window` would not do here: it gives null while painting is suppressed, when the
  // headers are still to be drawn.
  sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr) return;
  if (window->paint_suppressed) {
    return for_each_pane(*window, [](pane& view) {
      for (const sheet_axis axis : both_axes) headers_draw(view, axis);
    });
  }
  for_each_pane(*window, pane_repaint);
  put_cursor_back(*window);
}

// Gives one entry for each shown region of each pane, without merging. The result is also empty
// when there is no window.
std::vector<packed_range> view_shown_ranges(sheet_id sheet) {
  std::vector<packed_range> shown;
  sheet_window* window = painting_window(sheet);
  if (window == nullptr) return shown;
  for_each_pane(*window, [&](pane& view) {
    for (const pane_region& region : view.regions()) {
      if (region.shown()) shown.push_back(region_range(region));
    }
  });
  return shown;
}

void view_redraw_cursor(sheet_id sheet) {
  if (sheet_window* window = window_of_sheet(sheet)) put_cursor_back(*window);
}

void view_lines_changed(sheet_id sheet, sheet_axis axis, int first) {
  sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr) return;
  // If row 20 is the last one shown, a change from row 21 on still counts, while one from row 22
  // on leaves the pane alone.
  for_each_pane(*window, [&](pane& view) {
    // The line after the last one shown is laid out too.
    if (view.along(axis).data.last + 1 < first) return;
    // The layout is renewed even while painting is suppressed, so that later painting finds the
    // right positions.
    pane_layout(view);
    if (!window->paint_suppressed) pane_repaint(view);
  });
  if (!window->paint_suppressed) put_cursor_back(*window);
}

void view_update_scrollbars(sheet_id sheet) {
  if (sheet_window* window = window_of_sheet(sheet)) scrollbars_update(*window);
}

void view_scroll_to(sheet_id sheet, cell_address at) {
  if (sheet_window* window = window_of_sheet(sheet)) pane_scroll_to(*window->current_pane, at);
}

void view_goto(sheet_id sheet, cell_address at) {
  if (sheet_window* window = window_of_sheet(sheet)) pane_goto_cell(*window->current_pane, at);
}

void view_message(sheet_id sheet, std::string_view text) {
  if (sheet_window* window = window_of_sheet(sheet)) window_show_message(*window, text);
}

void view_set_undo_label(sheet_id sheet, std::string_view label, bool sensitive) {
  const sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr) return;
  if (Widget item = menu_find_item(window->menus.edit, "undoB")) {
    // The label changes in any case, but the item can be chosen only if the window is idle as
    // well. The temporary string lives until the call returns.
    set_values(item, {{XmNlabelString, xm_string{label}},
                      {XmNsensitive, sensitive && window->interaction.idle()}});
  }
}

void view_add_port(sheet_id sheet, int port, std::string_view peer) {
  if (const sheet_window* window = window_of_sheet(sheet)) {
    // Position 0 appends at the end. The list makes its own copy of the item, so the temporary
    // string may go.
    XmListAddItemUnselected(connection_list(*window), xm_string{port_item(port, peer)}.get(), 0);
  }
}

void view_remove_port(sheet_id sheet, int port, std::string_view peer) {
  const sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr) return;
  const xm_string item{port_item(port, peer)};
  Widget list = connection_list(*window);
  // Motif warns when asked to delete an item that is not in the list, hence the test.
  if (XmListItemExists(list, item.get())) XmListDeleteItem(list, item.get());
}

void view_select_printer(sheet_id sheet, std::string_view name) {
  // Needs no window, so the request is passed straight on.
  printer_select(sheet, name);
}

void view_graph_changed(sheet_id sheet, int graph) {
  sheet_window* window = window_of_sheet(sheet);
  if (window != nullptr && graph != 0) chart_windows().graph_changed(*window, graph);
}

void view_reset_graph_cursors(sheet_id sheet) {
  if (sheet_window* window = window_of_sheet(sheet)) {
    chart_windows().set_cursor(*window, None);
    // Xlib buffers requests; the flush sends the cursor change now instead of with some later
    // call.
    XFlush(top_display());
  }
}

}  // namespace norvu::inline ui
