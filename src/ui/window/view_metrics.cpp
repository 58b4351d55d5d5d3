/*
 * Measures cells and graphs in pixels, with the fonts of the sheet's window, and turns the results
 * into the hundredths that line sizes are counted in. Fitting a line takes its largest content
 * plus a margin, while the overflow extent tells how far the content of one cell reaches from that
 * cell. Both settle the cell before they ask for its display text, and that call also yields the
 * attributes that choose the font. Without a window, fitting does nothing and the conversions from
 * characters or lines leave the margin out.
 */
#include "ui/window/view_metrics.h"

#include <algorithm>
#include <optional>

#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_size.h"
#include "engine/graphs/graph_table.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sizes.h"
#include "ui/toolkit/fonts.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"
#include "ui/window/text_fitting.h"

namespace norvu::inline ui {

namespace {

/// What a fitted column or row has besides its content.
constexpr pixel_size fit_margin{.width = 2 * cell_text_margin, .height = 2 * cell_top_margin};
/// What a column or row of a foreign file gets besides its characters or lines.
constexpr pixel_size foreign_margin{.width = 4, .height = 2};
/// What wrapped and repeated texts leave free of their column.
constexpr int fill_margin = 3;

// With a "0" of 8 pixels, the margin of 4 pixels is 50 hundredths, so 10 characters need 1050.
double size_with_margin(sheet_id sheet, sheet_axis axis, double units) {
  const sheet_window* window = window_of_sheet(sheet);
  return units * size_per_font_unit +
         (window != nullptr ? pixels_to_size(*window, axis, foreign_margin.along(axis)) : 0);
}

// A graph counts with its drawn size and returns before any text is made. A text gets one pixel
// more than its measured height.
pixel_size content_size(const sheet_window& window, cell_rec& cell) {
  if (const graph_def* graph = cell_shown_graph(window.sheet, cell)) {
    return graph_pixel_size(window, *graph);
  }
  const cell_pools_lock lock{window.sheet};
  recalc_settle_cell(window.sheet, cell);
  cell_attrs look;
  // Fills `look` too, so the font can be looked up only after this call.
  const std::string text = cell_display_text(window.sheet, cell, &look);
  const text_size size = text_extent(cell_font(look), text);
  return {size.width, size.height + 1};
}

/// In pixels.
overflow_extent text_reach(const sheet_window& window, cell_rec& cell) {
  const cell_pools_lock lock{window.sheet};
  recalc_settle_cell(window.sheet, cell);
  cell_attrs look;
  const std::string text = cell_display_text(window.sheet, cell, &look);
  XFontStruct& font = cell_font(look);
  const text_size size = text_extent(font, text);

  overflow_extent reach;
  const int baseline =
      cell_first_baseline(window, font, line_pixels(window, sheet_axis::row, cell.row));
  // `above` counts from the top of the cell upwards, `below` from the same edge downwards. With
  // ascent 20, baseline 15 and a text 24 high, the text reaches 5 above and 19 below.
  reach.above = std::max(0, font.ascent - baseline);
  reach.below = baseline - font.ascent + size.height;

  const int column = line_pixels(window, sheet_axis::column, cell.col);
  if (look.justification == cell_justification::left) {
    reach.right = size.width + cell_text_margin;
  } else if (look.justification == cell_justification::centre) {
    // Half of the excess hangs out on the left, and `right` counts from the left edge of the cell.
    // A text of 100 in a column of 60 reaches 20 to the left and 80 plus the margin to the right.
    // The clamp serves texts that are narrower than the column.
    reach.left = std::max(0, (size.width - column) / 2);
    reach.right = (column + size.width) / 2 + cell_text_margin;
  } else {
    reach.left = std::max(0, size.width - column);
  }
  return reach;
}

int fill_width(const sheet_window& window, int col) {
  return line_pixels(window, sheet_axis::column, col) - fill_margin;
}

}  // namespace

// Uses the metrics of the standard font, so the size does not follow `char_width` and
// `line_height` of the sheet's default font.
pixel_size graph_pixel_size(const sheet_window& window, const graph_def& graph) {
  return {graph_pixel_length(graph.width, window.metrics.standard_char_width),
          graph_pixel_length(graph.height, window.metrics.standard_line_height)};
}

// Null when there is no cell at the address, even if the caller expects a span there.
cell_rec* cell_lookup_owner(sheet_id sheet, cell_address at) {
  cell_rec* cell = cell_lookup(sheet, at);
  return cell == nullptr ? nullptr : span_owner(sheet, *cell);
}

// Zero is refused along with the negative numbers, and a number that the sheet does not know gives
// null through the lookup.
const graph_def* cell_shown_graph(sheet_id sheet, const cell_rec& cell) {
  // A negative number would name a temporary graph, which belongs to an editor.
  if (cell.value.kind() != value_kind::graph || cell.value.graph() < 1) return nullptr;
  return graph_lookup(sheet, cell.value.graph());
}

XFontStruct& cell_font(const cell_attrs& look) {
  return font_get(look.font_family, static_cast<int>(look.font_style), look.font_size);
}

// Fonts no taller than the default share its baseline, so texts along a row line up. A taller one
// moves down only if the row has room. With baseline 15, ascent 20 and line height 25, a row of 30
// gives 23; a row of 28 fails the strict test and gives 15, and `text_reach` then reports 5 above.
int cell_first_baseline(const sheet_window& window, const XFontStruct& font, int row_pixels) {
  const bool fits = font_line_height(font) + cell_top_margin < row_pixels;
  const bool is_tall = font.ascent > window.metrics.baseline;
  return fits && is_tall ? font.ascent + cell_top_margin : window.metrics.baseline;
}

double view_chars_to_col_width(sheet_id sheet, double characters) {
  return size_with_margin(sheet, sheet_axis::column, characters);
}

double view_lines_to_row_height(sheet_id sheet, double lines) {
  return size_with_margin(sheet, sheet_axis::row, lines);
}

void view_fit_line(sheet_id sheet, sheet_axis axis, int index) {
  const sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr) return;

  // `content_size` takes the same lock again for each text cell, so these locks have to nest.
  const cell_pools_lock lock{sheet};
  // Stays empty when the line has no cells, which is not the same as content of size 0: only the
  // former leaves the line's size alone.
  std::optional<int> largest;
  for (cell_rec& cell : cell_iter_range(sheet, range_make_lines(axis, index, index))) {
    largest = std::max(largest.value_or(0), content_size(*window, cell).along(axis));
  }
  if (!largest) return;
  // A widest content of 76 pixels plus the margin of 4 makes 80, which is 1000 hundredths with a
  // "0" of 8 pixels. The cap comes after the conversion because the maximum is in hundredths.
  const int size = pixels_to_size(*window, axis, *largest + fit_margin.along(axis));
  line_set_size(sheet, axis, index, std::min(size, max_line_size(axis)));
}

overflow_extent cell_overflow_extent(const sheet_window& window, cell_rec& cell) {
  overflow_extent reach;
  if (const graph_def* graph = cell_shown_graph(window.sheet, cell)) {
    const pixel_size size = graph_pixel_size(window, *graph);
    // A graph starts at the top left corner of its cell, so it reaches only right and down, by its
    // full size.
    reach = {.right = size.width, .below = size.height};
  } else {
    reach = text_reach(window, cell);
  }
  return {.left = pixels_to_size(window, sheet_axis::column, reach.left),
          .right = pixels_to_size(window, sheet_axis::column, reach.right),
          .above = pixels_to_size(window, sheet_axis::row, reach.above),
          .below = pixels_to_size(window, sheet_axis::row, reach.below)};
}

void view_wrap_text(const sheet_window& window, int col, const cell_attrs& look,
                    std::string& text) {
  XFontStruct& font = cell_font(look);
  text = text_wrapped(text, fill_width(window, col),
                      [&](std::string_view line) { return text_width(font, line); });
}

void view_repeat_text(const sheet_window& window, int col, const cell_attrs& look,
                      std::string& text) {
  // The width of a single copy is measured before `text` is overwritten; a text without width
  // becomes empty.
  text = text_repeated(text, text_width(cell_font(look), text), fill_width(window, col));
}

}  // namespace norvu::inline ui
