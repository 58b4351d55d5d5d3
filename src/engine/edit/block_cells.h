#pragma once

// Work on all cells of a block that the editing operations share. Those that change cells expect
// a `bulk_change` around them.

#include <functional>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/range.h"

/// Computes the stale formulas of the block.
void block_compute(sheet_id sheet, packed_range block);

/// Removes the cells of those pools from the block, but none that lies in `spared`.
void block_remove(sheet_id sheet, packed_range block, pool_mask pools = pool_mask::contents,
                  packed_range spared = {});

/// Gives each cell with content in the block a new address, which must be on the sheet. What is
/// found there is removed.
void block_relocate(sheet_id sheet, packed_range block,
                    const std::function<cell_address(cell_address)>& new_address);

/// Notes the block for recalculation, and marks the overflow that lies in it or can spread into
/// it. An invalid block is ignored.
void block_note_change(sheet_id sheet, packed_range block);
