#pragma once

// The C records: one for each cell.

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

class nv3_input;
class nv3_output;

/// Every cell but the overflow aliases, pool by pool in storage order.
void nv3_write_cells(nv3_output& out, sheet_id sheet);

/// The numbers, labels and formulas of the range, with names replaced by their ranges.
void nv3_write_range_cells(nv3_output& out, sheet_id sheet, packed_range range);

/// Stores the current record's cell, moved by `offset`; one that leaves the sheet is skipped.
void nv3_read_cell_at(const nv3_input& in, cell_offset offset = {});

/// The value that the current record holds, of kind `none` when it has none.
cell_value nv3_read_cell_value(const nv3_input& in);

}  // namespace norvu::inline files
