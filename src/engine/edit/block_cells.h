#pragma once

// Work on all cells of a block that the editing operations share. Those that change cells expect
// a `bulk_change` around them, and mark the overflow that can spread into the room they leave.

#include <functional>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Computes the stale formulas of the block.
void block_compute(sheet_id sheet, packed_range block);

void block_remove(sheet_id sheet, packed_range block, pool_mask pools = pool_mask::contents);

/// Removes the contents of that part of the block which lies outside `spared`. Either may be
/// invalid, and then holds no cell.
void block_remove_outside(sheet_id sheet, packed_range block, packed_range spared);

/// Gives each cell with content in the block a new address, which must be on the sheet. What is
/// found there is removed.
void block_relocate(sheet_id sheet, packed_range block,
                    const std::function<cell_address(cell_address)>& new_address);

}  // namespace norvu::inline engine
