#pragma once

// How large things are in the fonts of a sheet's window.

#include <X11/Xlib.h>

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {
struct graph_def;
}  // namespace norvu::inline engine

namespace norvu::inline ui {

struct sheet_window;

/// Pixels between a cell's text and its left or right edge.
inline constexpr int cell_text_margin = 2;
/// Pixels above a cell's text.
inline constexpr int cell_top_margin = 3;

struct pixel_size {
  int width = 0;
  int height = 0;

  int along(sheet_axis axis) const { return axis == sheet_axis::row ? height : width; }
};

/// The size in which a graph is drawn, in a cell or in its own window.
pixel_size graph_pixel_size(const sheet_window& window, const graph_def& graph);

/// The cell whose content lies on the address: the one there, or the owner of the alias there.
cell_rec* cell_lookup_owner(sheet_id sheet, cell_address at);

/// The sheet's graph that the cell shows; null for any other cell, or when there is no such graph.
const graph_def* cell_shown_graph(sheet_id sheet, const cell_rec& cell);

/// The font of attributes to which the defaults have been applied.
XFontStruct& cell_font(const cell_attrs& look);

/// How far under the top of its row a cell's first line stands.
int cell_first_baseline(const sheet_window& window, const XFontStruct& font, int row_pixels);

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

}  // namespace norvu::inline ui
