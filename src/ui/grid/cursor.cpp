/*
 * Places the cell cursor and brings everything that shows it up to date. The wanted cell is first
 * moved onto a line the pane shows; then the old cell and the headers are repainted, the frame is
 * drawn, and the window's parts and the edit line learn of the new place.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/display/cell_text.h"
#include "engine/sheet/cells.h"
#include "ui/grid/cell_painter.h"
#include "ui/grid/motion.h"
#include "ui/grid/pane_paint.h"
#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// The cursor is put back after every repaint; a text that has not changed must not flicker.
void show_if_changed(Widget field, const std::string& text) {
  if (text_get(field) != text) text_show(field, text);
}

void show_cell_in_edit_line(sheet_window& window, cell_address at) {
  const cell_rec* cell = cell_lookup(window.sheet, at);
  const bool is_empty = cell == nullptr || cell->kind == cell_kind::blank;
  show_if_changed(window.widgets.cell_address, fmt::format("[{}]", cell_name(at)));
  show_if_changed(window.widgets.edit_line, is_empty ? "" : cell_input_text(cell));
  text_set_insertion_point(window.widgets.edit_line, 0);
}

}  // namespace

void pane_set_cursor(pane& view, cell_address at) {
  if (!view.is_open()) return;
  sheet_window& window = *view.window;
  at = {strip_nearest_cursor_line(view.rows.data, at.row),
        strip_nearest_cursor_line(view.columns.data, at.col)};

  const cell_address old_cursor = window.cursor();
  // The pane and its cursor change before anything is repainted, because the frame is drawn by the
  // current pane at its present cursor. The old cell is then painted without it.
  pane& old_view = *std::exchange(window.current_pane, &view);
  view.cursor = at;

  const bool other_pane = &old_view != &view;
  if (other_pane || old_cursor != at)
    pane_paint_range(old_view, old_view.data_region(), {old_cursor, old_cursor, 0});
  for (const sheet_axis axis : both_axes) {
    if (!other_pane && old_cursor.along(axis) == at.along(axis)) continue;
    header_draw(old_view, axis, old_cursor.along(axis));
    header_draw(view, axis, at.along(axis));
  }
  pane_draw_cursor(view);

  window.parts.notify(&window_part::cursor_placed, at);
  // During an entry the edit line holds what the user is typing, which this would overwrite.
  if (!window.interaction.entering()) show_cell_in_edit_line(window, at);
}

void pane_activate(pane& view) {
  pane_set_cursor(view, view.cursor);
  focus_widget(view.data_area);
}

}  // namespace norvu::inline ui
