#include "engine/edit/block_cells.h"

#include <vector>

#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"

void block_compute(sheet_id sheet, packed_range block) {
  const cell_pools_lock lock{sheet};
  for (cell_rec& cell : cell_iter_range(sheet, block, pool_mask::formulas)) {
    if (cell.stale()) recalc_cell_natural(sheet, cell);
  }
}

void block_remove(sheet_id sheet, packed_range block, pool_mask pools, packed_range spared) {
  for (const cell_rec& cell : cell_iter_range(sheet, block, pools)) {
    if (!spared.contains(cell.address())) cell_remove(sheet, cell.address());
  }
}

void block_relocate(sheet_id sheet, packed_range block,
                    const std::function<cell_address(cell_address)>& new_address) {
  std::vector<detached_cell> moving;
  for (cell_rec& cell : cell_iter_range(sheet, block)) moving.push_back(cell_unlink(sheet, cell));

  for (detached_cell& cell : moving) {
    const cell_address to = new_address(cell->address());
    if (cell_lookup(sheet, to) != nullptr) cell_remove(sheet, to);
    cell->set_address(to);
    cell_insert(sheet, std::move(cell));
  }
}

void block_note_change(sheet_id sheet, packed_range block) {
  if (!block.valid()) return;
  recalc_note_change(sheet, block);
  span_mark_with_border(sheet, block);
}
