/*
 * Keeps one picture for each graph slot of a sheet window, shared by the graph's viewers and the
 * cells that show it. A picture is fitted to its graph's size, drawn, and then shown by a callback
 * when the drawing is finished. Cells that ask for a picture get it drawn only if its size had to
 * change, while an update after a change of the graph always draws. Pictures that nothing shows
 * are released.
 */
#include "ui/graphs/graph_pixmaps.h"

#include <array>

#include "charts/render/graph_render.h"
#include "engine/base/scoped_value.h"
#include "engine/display/overflow.h"
#include "engine/graphs/graph_table.h"
#include "ui/graphs/graph_window.h"
#include "ui/graphs/x_surface.h"
#include "ui/grid/view.h"
#include "ui/window/view_metrics.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

struct graph_pixmaps : window_part {
  explicit graph_pixmaps(sheet_window&) {}

  std::array<x_picture, graph_slot_count> pictures;
  /// The graph for whose picture a cell is waiting, so that its cells need no repainting.
  int awaited = 0;
};

// Graph numbers start at 1 and slots at 0, so graph 1 has slot 0. A number outside the slots makes
// `at` throw.
x_picture& picture_of(sheet_window& window, int graph) {
  return window_part_get<graph_pixmaps>(window).pictures.at(graph - 1);
}

// A deleted graph counts as not shown, even while cells still name it.
bool is_shown(sheet_window& window, int graph) {
  return graph_lookup(window.sheet, graph) != nullptr &&
         (!graphwin_showing(window, graph).empty() || graph_in_cell(window.sheet, graph));
}

/// False when the picture has its graph's size already.
bool fit_picture(sheet_window& window, int graph) {
  // The size is taken from the definition, so the graph must exist here.
  if (!picture_of(window, graph).resize(graph_picture_size(window, graph))) return false;
  for (graph_window* viewer : graphwin_showing(window, graph)) graphwin_fit(*viewer);
  return true;
}

void show_picture(sheet_window& window, int graph) {
  for (const graph_window* viewer : graphwin_showing(window, graph)) {
    picture_of(window, graph).show_in(viewer->area);
  }
  // The cell that asked is being painted already, and repainting the view from here would be
  // wasted.
  const bool awaited = window_part_get<graph_pixmaps>(window).awaited == graph;
  if (!awaited && graph_in_cell(window.sheet, graph)) view_repaint_all(window.sheet);
}

void render(sheet_window& window, int graph) {
  // The callback keeps the number by value, so it does not depend on this call's arguments when it
  // runs.
  graph_render_into(window, graph, picture_of(window, graph),
                    [&window, graph] { show_picture(window, graph); });
}

}  // namespace

device_size graph_character_size(const sheet_window& window) {
  return {window.metrics.standard_char_width, window.metrics.standard_line_height};
}

device_size graph_picture_size(const sheet_window& window, int graph) {
  const pixel_size size = graph_pixel_size(window, *graph_lookup(window.sheet, graph));
  return {size.width, size.height};
}

void graph_render_into(sheet_window& window, int graph, const x_picture& picture,
                       ui_action finished) {
  const busy_scope busy{window};
  graph_render(window.sheet, graph,
               x_surface_create(graph_character_size(window), picture, std::move(finished)));
}

const x_picture& graph_pixmap_get(sheet_window& window, int graph) {
  return picture_of(window, graph);
}

Pixmap graph_pixmap_update(sheet_window& window, int graph) {
  if (graph_lookup(window.sheet, graph) == nullptr) return None;
  // A picture that already fits is returned as it is; a change in the graph's content has to come
  // through `graph_pixmap_update_cells`.
  if (fit_picture(window, graph)) {
    // Set for the length of the drawing only, so later drawings repaint the cells again.
    const scoped_value<int> waiting{window_part_get<graph_pixmaps>(window).awaited, graph};
    render(window, graph);
  }
  return picture_of(window, graph).pixmap();
}

void graph_pixmap_update_cells(sheet_window& window, int graph) {
  if (!is_shown(window, graph)) return picture_of(window, graph).release();

  // Fitting comes before drawing, so that the graph is drawn at its new size.
  const bool resized = fit_picture(window, graph);
  render(window, graph);
  // The cells need a new layout only when the size has changed; otherwise the repaint that ends
  // the drawing is enough.
  if (resized && graph_in_cell(window.sheet, graph)) {
    const bulk_change laying_out{window.sheet};
    span_mark_graph(window.sheet, graph);
  }
}

// After a deletion the graph is no longer found, so its picture is released whatever the cells
// hold.
void graph_pixmap_release_unused(sheet_window& window, int graph) {
  if (!is_shown(window, graph)) picture_of(window, graph).release();
}

void graph_pixmap_release_all(sheet_window& window) {
  for (x_picture& picture : window_part_get<graph_pixmaps>(window).pictures) picture.release();
}

}  // namespace norvu::inline ui
