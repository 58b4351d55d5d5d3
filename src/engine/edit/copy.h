#pragma once

#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/formula_rec.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

// A cell, a row or a column is repeated to fill the destination; a block needs a single cell or
// its own shape. Both recalculate, and return false when the shapes do not fit (which they
// report) or the source lies outside the used area.
bool range_copy_formulas(sheet_id sheet, packed_range source, packed_range destination);
bool range_copy_values(sheet_id sheet, packed_range source, packed_range destination);

/// The block that a copy changes: from the destination's first corner, the larger of both sizes.
packed_range copy_changed_range(packed_range source, packed_range destination);

/// Copies the values of a block to as many cells from `destination` on, and no more: the caller
/// computes the source, holds a `bulk_change`, notes the change and recalculates.
void block_copy_values(sheet_id sheet, packed_range source, cell_address destination);

/// Copies the values of each of the rows, from the first to the last column, to the next row from
/// `destination` on, as `block_copy_values` of each row in turn does, but looks only at the
/// columns that hold a cell. The rows are in ascending order.
void block_copy_row_values(sheet_id sheet, const std::vector<int>& rows, int first_col,
                           int last_col, cell_address destination);

/// The columns of the block's span that hold a cell anywhere, or a recalculated formula.
std::vector<int> block_filled_columns(sheet_id sheet, packed_range block,
                                      pool_mask pools = pool_mask::contents);

/// Shifts the relative references, as copying the formula by that distance does.
void expr_shift_references(formula_rec& formula, cell_offset by);

}  // namespace norvu::inline engine
