#pragma once

#include <X11/Intrinsic.h>

#include "engine/base/port.h"

namespace norvu::inline ui {

struct sheet_window;

/// What the sheet window asks of its chart windows and graph pixmaps. By default it has none.
class chart_port : public port<chart_port> {
 public:
  /// Whether an editor holds changes that are not saved.
  virtual bool any_modified(sheet_window&) { return false; }

  /// Whether the user is choosing a graph from the list, which keeps the Graph menu locked.
  virtual bool choosing_graph(sheet_window&) { return false; }

  /// Closes all editors and viewers and frees the graph pixmaps; the sheet is about to go.
  virtual void close_all(sheet_window&) {}

  /// Shows the pointer shape, or the default for None, over all editors and viewers.
  virtual void set_cursor(sheet_window&, Cursor) {}

  /// The picture of the sheet's graph 1..100, which exists, in the size of `graph_pixel_size`;
  /// rendered on first use. None when there is no picture.
  virtual Pixmap cell_pixmap(sheet_window&, int /*graph*/) { return None; }

  /// Renders graph 1..100 again and repaints the cells that show it, or redraws the editors of a
  /// temporary graph (a negative number).
  virtual void graph_changed(sheet_window&, int /*graph*/) {}
};

inline chart_port& chart_windows() {
  return chart_port::get();
}

}  // namespace norvu::inline ui
