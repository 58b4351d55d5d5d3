#pragma once

// How large things are in the fonts of a sheet's window.

#include <X11/Xlib.h>

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/ports/view_port.h"

struct graph_def;
struct sheet_window;

struct pixel_size {
  int width = 0;
  int height = 0;

  int along(sheet_axis axis) const { return axis == sheet_axis::row ? height : width; }
};

/// The size in which a graph is drawn, in a cell or in its own window: 1 to 32767 each way.
pixel_size graph_pixel_size(const sheet_window& window, const graph_def& graph);

/// The sheet's graph that the cell shows; null for any other cell, or when there is no such graph.
const graph_def* cell_shown_graph(sheet_id sheet, const cell_rec& cell);

/// The font of attributes to which the defaults have been applied.
XFontStruct& cell_font(const cell_attrs& look);

/// The column width, or row height, in hundredths that holds so many characters or lines and the
/// margin of a cell. Without a window there is no margin.
double view_chars_to_col_width(sheet_id sheet, double characters);
double view_lines_to_row_height(sheet_id sheet, double lines);

/// Sizes a row or a column to its largest content; one without cells stays as it is. The caller
/// follows with `span_refresh` and `view_lines_changed`.
void view_fit_line(sheet_id sheet, sheet_axis axis, int index);

// See `view_port`.
overflow_extent cell_overflow_extent(const sheet_window& window, cell_rec& cell);
void view_wrap_text(const sheet_window& window, int col, const cell_attrs& look, std::string& text);
void view_repeat_text(const sheet_window& window, int col, const cell_attrs& look,
                      std::string& text);
