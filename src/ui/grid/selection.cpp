/*
 * Keeps one selected block per window. Each way of selecting ends in `show_selection`, which
 * claims PRIMARY, stores the block and repaints what changed; `sel_clear` hides the block and
 * gives PRIMARY up. Hiding only drops the `shown` flag, so the range stays behind for `sel_show`.
 */
#include "ui/grid/selection.h"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

#include "ui/grid/motion.h"
#include "ui/grid/selection_offer.h"
#include "ui/grid/view.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// In a selection this short, a step from one end towards the other is no nearer to the first.
constexpr int longest_doubtful_span = 3;

packed_range block_between(cell_address first, cell_address last) {
  return first == last ? range_make_cell(first) : range_make(first, last);
}

/// Repaints the cells that are in one of the two blocks but not in the other.
void repaint_difference(sheet_id sheet, packed_range before, packed_range after) {
  // The block around both is cut into strips above, below, left and right of the common part. If
  // rows 2 to 5 grow to 2 to 8 in the same columns, only the strip of rows 6 to 8 is left to
  // paint.
  const packed_range both = range_union(before, after);
  const auto common = range_intersect(before, after);
  if (!common) return view_repaint_range(sheet, both);

  const auto repaint = [&](cell_address first, cell_address last) {
    // Where the two blocks share an edge, the strip there has its first line past its last and is
    // dropped.
    if (first.row <= last.row && first.col <= last.col) view_repaint_range(sheet, {first, last, 0});
  };
  repaint(both.first(), {common->first_row() - 1, both.last_col()});
  repaint({common->last_row() + 1, both.first_col()}, both.last());
  // The side strips keep to the common rows, as the strips above and below already cover the full
  // width.
  repaint({common->first_row(), both.first_col()}, {common->last_row(), common->first_col() - 1});
  repaint({common->first_row(), common->last_col() + 1}, {common->last_row(), both.last_col()});
}

void show_selection(sheet_window& window, packed_range range) {
  // PRIMARY is asked for before anything is stored, so that on refusal `sel_clear` still finds the
  // old block and can take it off the screen.
  if (!selection_own(window)) {
    ring_bell();
    return sel_clear(window);
  }
  const window_selection before = std::exchange(window.selection, {range, true});
  if (before.shown) {
    repaint_difference(window.sheet, before.range, range);
  } else {
    view_repaint_range(window.sheet, range);
  }
  // A range is stored from here on. `sel_clear` keeps it, so the item need not be switched off
  // there.
  set_sensitive(menu_find_item(window.menus.edit, "reselectB"), true);
  window_show_message(window, fmt::format("{} selected", range_to_text(range)));
}

}  // namespace

packed_range sel_target(const sheet_window& window) {
  return window.selection.shown ? window.selection.range : range_make_cell(window.cursor());
}

void sel_clear(sheet_window& window) {
  // The flag falls before anything else happens, so a second call, such as one from the callback
  // that `selection_own` registers, returns at once.
  if (!std::exchange(window.selection.shown, false)) return;
  view_repaint_range(window.sheet, window.selection.range);
  selection_disown(window);
  window_show_message(window, "");
}

void sel_show(sheet_window& window) {
  const packed_range range = window.selection.range;
  if (!range.valid()) return;
  pane_goto_cell(*window.current_pane, range.last());
  show_selection(window, range);
}

void sel_set(sheet_window& window, cell_address first, cell_address last) {
  show_selection(window, block_between(address_clamp(first), address_clamp(last)));
}

void sel_collapse_to_cursor(sheet_window& window) {
  sel_set(window, window.cursor(), window.cursor());
}

void sel_select_all(sheet_window& window) {
  show_selection(window, whole_sheet);
}

void sel_select_line(sheet_window& window, sheet_axis axis, int index) {
  if (!window.selection.shown) return show_selection(window, range_make_lines(axis, index, index));

  const sheet_axis across = axis_across(axis);
  cell_address cursor = window.cursor();
  cursor.along(axis) = index;
  cell_address far_end = cursor;
  const bool nearer_to_start =
      cursor.along(across) - axis_min(across) <= axis_max(across) - cursor.along(across);
  // The corner goes to the end of the line farther from the cursor: for a row with the cursor in
  // its first column, that is the last column.
  far_end.along(across) = nearer_to_start ? axis_max(across) : axis_min(across);

  // The window must still have its old cursor here, because the extension uses it to decide
  // doubtful cases. The cursor follows afterwards.
  sel_extend_to(window, far_end);
  pane_set_cursor(*window.current_pane, cursor);
}

void sel_extend_to(sheet_window& window, cell_address at) {
  if (!window.selection.shown) return sel_set(window, window.cursor(), at);
  show_selection(window, range_extend_selection(window.selection.range, window.cursor(), at));
}

// Each axis is decided alone: the end that stays becomes the anchor, and the result spans anchor
// and `at`. With rows 2 to 10 and `at` in row 4, the distances are 2 and 6, so the first row moves
// and rows 4 to 10 remain.
packed_range range_extend_selection(packed_range range, cell_address cursor, cell_address at) {
  cell_address anchor;
  for (const sheet_axis axis : both_axes) {
    const int first = range.first().along(axis);
    const int last = range.last().along(axis);
    const int to_first = std::abs(at.along(axis) - first);
    const int to_last = std::abs(at.along(axis) - last);
    const bool in_doubt =
        to_first == to_last || (range.length(axis) <= longest_doubtful_span && range.contains(at));
    // This lets a short block shrink. With rows 2 to 3, the cursor in row 3 and `at` in row 2 of
    // the block, the last row moves and row 2 remains; by distance alone the first row would move
    // onto itself. A cursor on neither end moves the last one.
    const bool first_moves = in_doubt ? cursor.along(axis) == first : to_first < to_last;
    anchor.along(axis) = first_moves ? last : first;
  }
  return block_between(anchor, at);
}

}  // namespace norvu::inline ui
