/*
 * Collects what one row shows within some columns, by following each alias to the cell that owns
 * the text and then skipping the other columns which that text covers.
 */
#include "files/text/shown_row.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/sheet/cell_grid.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline files {

void shown_row::read(sheet_id sheet, int row, index_span columns) {
  cells_.clear();
  line_count_ = 0;
  const cell_grid& grid = sheet_grid(sheet);
  if (grid.count(sheet_axis::row, row) == 0) return;

  for (int col = columns.first; col <= columns.last; ++col) {
    cell_rec* cell = grid.find({row, col});
    if (cell != nullptr && cell->kind == cell_kind::alias) cell = grid.find(alias_get_owner(*cell));
    // An owner in another row shows its text there, not here.
    if (cell == nullptr || !cell->has_content() || cell->row != row) continue;

    shown_cell& shown = cells_.emplace_back();
    shown.text = cell_display_text(sheet, *cell, &shown.look);
    shown.col = cell->col;
    shown.is_number = cell->value.is_number();
    // For columns 2 to 5 and a label in column 0 that reaches column 3, `col` is 2 and the span
    // becomes 2 to 3, so the walk goes on at 4.
    const int last = cell->has_aliases ? span_get_range(sheet, *cell).last_col() : col;
    shown.span = {col, std::clamp(last, col, columns.last)};
    col = shown.span.last;
    line_count_ = std::max(line_count_, str_count_lines(shown.text));
  }
}

}  // namespace norvu::inline files
