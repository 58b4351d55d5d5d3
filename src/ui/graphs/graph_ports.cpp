/*
 * Answers the sheet window's requests about its charts by passing them on to the graph windows and
 * pixmaps, and gives printing a function that brings a cell's picture up to date. The adapter and
 * the printer are function-local statics, so they outlive the call that connects them.
 */
#include "ui/graphs/graph_ports.h"

#include <algorithm>

#include "charts/render/graph_print.h"
#include "ui/graphs/graph_menu.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/graphs/graph_window.h"
#include "ui/window/chart_port.h"

namespace norvu::inline ui {

namespace {

class window_charts final : public chart_port {
  bool any_modified(sheet_window& window) override {
    const std::vector<graph_window*> open = graphwin_list(window);
    return std::any_of(open.begin(), open.end(),
                       [](const graph_window* each) { return each->modified; });
  }

  bool choosing_graph(sheet_window& window) override { return graph_select_is_open(window); }

  void close_all(sheet_window& window) override {
    // The loop runs over a list of its own, so closing a window, which sets its graph to 0, does
    // not disturb it. Viewers draw from the shared pictures, hence the windows go first.
    for (graph_window* each : graphwin_list(window)) graphwin_close(*each);
    graph_pixmap_release_all(window);
  }

  void set_cursor(sheet_window& window, Cursor cursor) override {
    for (const graph_window* each : graphwin_list(window)) graphwin_set_cursor(*each, cursor);
  }

  Pixmap cell_pixmap(sheet_window& window, int graph) override {
    return graph_pixmap_update(window, graph);
  }

  void graph_changed(sheet_window& window, int graph) override {
    // Numbers above 0 are graphs of the sheet, whose picture cells and viewers share. The rest are
    // working copies, which only their editors have to redraw.
    if (graph > 0) return graph_pixmap_update_cells(window, graph);
    for (graph_window* editor : graphwin_showing(window, graph)) graphwin_redraw(*editor);
  }
};

void prepare_printed_cell(sheet_id sheet, int graph) {
  if (sheet_window* window = window_of_sheet(sheet)) graph_pixmap_update(*window, graph);
}

}  // namespace

void graph_connect_ports() {
  static window_charts charts;
  static chart_printer printer{prepare_printed_cell};
  charts.connect();
  printer.connect();
}

}  // namespace norvu::inline ui
