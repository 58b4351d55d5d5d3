#pragma once

// Matrices from the cells of the evaluated sheet, and back into them.

#include "engine/formula/eval_value.h"
#include "functions/numerics/matrix.h"

namespace norvu::inline functions {

/// Whether the points of a range run down its rows, rather than along its columns.
constexpr bool range_is_upright(packed_range range) {
  return range.cols() < range.rows();
}

/// Raises for a range with more addresses than the sheet has cells, since it must have a gap.
void range_size_check(packed_range range);

/// Raises unless every cell holds a number.
matrix_rec range_read_matrix(packed_range range);

/// Raises when a result of that size would be spilled past the edge of the sheet.
void matrix_spill_check(std::size_t rows, std::size_t cols);

/// Returns the first element, and writes the others into the cells right of and below the one that
/// is being recalculated, as formulas that depend on it. Whatever stood there is replaced, but its
/// attributes stay. Nothing is written when the block cannot be written whole, or when the
/// evaluation is only that of a condition.
eval_value matrix_spill(const matrix_rec& result);

/// Spills a result whose points run down its rows, turned to run as those of `model` do.
eval_value matrix_spill_like(const matrix_rec& result, packed_range model);

}  // namespace norvu::inline functions
