/*
 * Turns motions of the cursor into a first cell to show and a cell for the cursor. Targets are
 * kept between the pane's home and the end of the sheet. The selection follows first, then the
 * pane scrolls, and the cursor is set last, since it can only be put on a line that is already
 * shown.
 */
#include "ui/grid/motion.h"

#include "engine/sheet/cells.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/window/line_sizes.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

cell_address clamp_to_reach(const pane& view, cell_address at) {
  return {std::clamp(at.row, view.rows.home, max_row),
          std::clamp(at.col, view.columns.home, max_col)};
}

/// Extends the selection to where the cursor is about to go, or hides it.
void follow_with_selection(pane& view, cell_address target) {
  sheet_window& window = *view.window;
  if (!window.interaction.extending) return sel_clear(window);
  if (window.current_pane != &view) pane_set_cursor(view, view.cursor);
  sel_extend_to(window, target);
}

void move_view(pane& view, cell_address first, cell_address cursor) {
  follow_with_selection(view, cursor);
  if (!view.is_open()) return;
  pane_show_from(view, first);
  pane_set_cursor(view, cursor);
}

/// The first line, nearest to the present one, with which `strip` shows the line whole.
int first_to_reveal(const sheet_window& window, line_strip strip, int index) {
  if (index <= strip.first) return index;
  if (index > strip.last) strip_fill_from(window, strip, strip.first + index - strip.last);
  while (strip.first < index && !strip.holds_whole(index)) {
    strip_fill_from(window, strip, strip.first + 1);
  }
  return strip.first;
}

/// The first line of the page that ends with the present first one.
int first_of_previous_page(const sheet_window& window, const pane_axis& lines) {
  const line_strip& strip = lines.data;
  const int room = strip.extent - strip.slot(strip.first).size;
  int first = strip.first;
  int taken = 0;
  do {
    taken += line_pixels(window, strip.axis, --first);
  } while (first > lines.home && taken < room);
  // Drops the last line taken if it overfills the pane, unless it is the only one, so that a page
  // moves at least one line.
  return taken > strip.extent + 1 && first + 1 < strip.first ? first + 1 : first;
}

int first_of_next_page(const line_strip& strip) {
  // A last line that is cut off is shown again at the top. If it is the only one shown, it is
  // passed over, or paging would stay on it.
  return strip.holds_whole(strip.last) || strip.last == strip.first ? strip.last + 1 : strip.last;
}

bool is_filled(sheet_id sheet, cell_address at) {
  const cell_rec* cell = cell_lookup(sheet, at);
  return cell != nullptr && cell->kind != cell_kind::blank;
}

}  // namespace

void pane_goto_cell(pane& view, cell_address at) {
  if (!view.is_open()) return;
  const sheet_window& window = *view.window;
  at = clamp_to_reach(view, at);
  move_view(view,
            {first_to_reveal(window, view.rows.data, at.row),
             first_to_reveal(window, view.columns.data, at.col)},
            at);
  scrollbars_update(*view.window);
}

void pane_scroll_to(pane& view, cell_address at) {
  at = clamp_to_reach(view, at);
  move_view(view, at, at);
}

void pane_scroll_keep_cursor(pane& view, cell_address at) {
  at = clamp_to_reach(view, at);
  // With first row 10 and the cursor on 14, scrolling to 30 puts the cursor on 34.
  const cell_address cursor = view.cursor + (at - view.first_shown());
  pane_show_from(view, at);
  pane_set_cursor(view, cursor);
}

void pane_home(pane& view) {
  pane_scroll_to(view, view.home());
}

void cursor_step(pane& view, sheet_axis axis, direction way) {
  const cell_address target = view.cursor + offset_along(axis, static_cast<int>(way));
  if (target != clamp_to_reach(view, target)) return;

  follow_with_selection(view, target);
  const line_strip& strip = view.along(axis).data;
  const int line = target.along(axis);
  if (line < strip.first) scroll_one(view, axis, direction::backward);
  // `strip` refers to the pane's own lines and so changes with each scroll. The first test ends
  // the loop for a line too large to be shown whole.
  while (line > strip.first && !strip.holds_whole(line)) {
    if (!scroll_one(view, axis, direction::forward)) break;
  }
  pane_set_cursor(view, target);
}

void page_step(pane& view, sheet_axis axis, direction way) {
  const pane_axis& lines = view.along(axis);
  const bool forward = way == direction::forward;
  cell_address first = view.first_shown();
  cell_address cursor = view.cursor;

  // With no page left to turn, the cursor itself goes to the outermost line.
  if (forward ? lines.data.last == axis_max(axis) : lines.data.first <= lines.home) {
    cursor.along(axis) = forward ? axis_max(axis) : lines.home;
    return pane_goto_cell(view, cursor);
  }

  first.along(axis) =
      forward ? first_of_next_page(lines.data) : first_of_previous_page(*view.window, lines);
  cursor = cursor + (first - view.first_shown());
  if (first.along(axis) == axis_max(axis)) return pane_goto_cell(view, cursor);

  // Works out the coming page on a copy, because the selection is extended to the cursor's new
  // cell before the pane scrolls.
  line_strip page = lines.data;
  strip_fill_from(*view.window, page, first.along(axis));
  cursor.along(axis) = strip_nearest_cursor_line(page, cursor.along(axis));
  move_view(view, first, cursor);
}

void jump_to_block_edge(pane& view, sheet_axis axis, direction way) {
  const sheet_id sheet = view.window->sheet;
  const auto after = [&](cell_address at) {
    return clamp_to_reach(view, at + offset_along(axis, static_cast<int>(way)));
  };

  cell_address at = after(view.cursor);
  // Within filled cells it stops at the last one before a gap, else at the next filled one. With
  // rows 3 to 7 and 12 filled, it goes from 3 to 7 and from 7 to 12. At the edge `after` returns
  // its argument, which ends either loop.
  if (is_filled(sheet, view.cursor) && is_filled(sheet, at)) {
    while (after(at) != at && is_filled(sheet, after(at))) at = after(at);
  } else {
    while (after(at) != at && !is_filled(sheet, at)) at = after(at);
  }
  pane_goto_cell(view, at);
}

}  // namespace norvu::inline ui
