/*
 * Reads ranges as dense matrices and writes matrix results back as a block whose top left cell is
 * the one being recalculated. That cell gets its number as the return value, and the others are
 * stored directly. All checks run before the first write, so a failed one leaves the sheet as it
 * was. Repainting follows once the block is complete.
 */
#include "functions/builtins/matrix_cells.h"

#include <algorithm>
#include <cmath>

#include "engine/recalc/spill.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/view_port.h"
#include "functions/builtins/range_reading.h"

namespace norvu::inline functions {

namespace {

/// The evaluated cell is left out: painting it would evaluate it again.
void repaint_around(sheet_id sheet, packed_range block) {
  // The damage is split into the rest of the first row and then all the rows below it, which
  // together cover the block except its first cell.
  if (block.cols() > 1) {
    damage_range(sheet, range_make(block.first() + cell_offset{0, 1},
                                   {block.first_row(), block.last_col()}));
  }
  if (block.rows() > 1) {
    damage_range(sheet, range_make(block.first() + cell_offset{1, 0}, block.last()));
  }
}

void write_block(sheet_id sheet, packed_range block, const matrix_rec& result) {
  const paint_suppression painted_once{sheet};
  auto element = result.data.begin();
  for (int row = block.first_row(); row <= block.last_row(); ++row) {
    // The element advances for the first cell too, although that is not written, to keep the row
    // by row data in step with the addresses.
    for (int col = block.first_col(); col <= block.last_col(); ++col, ++element) {
      const cell_address at{row, col};
      if (at != block.first()) recalc_spill_number(sheet, block.first(), at, *element);
    }
  }
}

}  // namespace

void range_size_check(packed_range range) {
  func_require(range.area() <= cell_pool_count(eval_get_sheet(), pool_mask::values),
               message::non_numeric_matrix);
}

matrix_rec range_read_matrix(packed_range range) {
  range_size_check(range);
  return {static_cast<std::size_t>(range.rows()), static_cast<std::size_t>(range.cols()),
          range_all_numbers(range, message::non_numeric_matrix)};
}

void matrix_spill_check(std::size_t rows, std::size_t cols) {
  // The offset to the last cell is one less than the size, so a single element reaches no further
  // than the current cell.
  const cell_offset extent{static_cast<int>(rows) - 1, static_cast<int>(cols) - 1};
  func_require(!eval_may_spill() || (eval_get_current_cell() + extent).on_sheet(),
               message::invalid_range_reference);
}

eval_value matrix_spill(const matrix_rec& result) {
  if (eval_may_spill()) {
    matrix_spill_check(result.rows, result.cols);
    func_require(std::ranges::all_of(result.data, [](double x) { return std::isfinite(x); }),
                 message::infinity_or_nan);

    const packed_range block = range_make_block(
        eval_get_current_cell(), static_cast<int>(result.rows), static_cast<int>(result.cols));
    write_block(eval_get_sheet(), block, result);
    repaint_around(eval_get_sheet(), block);
  }
  return result.data.front();
}

// A square model is not upright, so its result is transposed.
eval_value matrix_spill_like(const matrix_rec& result, packed_range model) {
  return range_is_upright(model) ? matrix_spill(result) : matrix_spill(matrix_transpose(result));
}

}  // namespace norvu::inline functions
