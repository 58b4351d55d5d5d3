/*
 * Computes, removes or relocates the cells of a block for the editing operations. Removal and
 * relocation first gather pointers to the cells and only then change the sheet, so that no walk
 * runs over cells that are being taken away. Both then mark the block and its border for overflow
 * layout.
 */
#include "engine/edit/block_cells.h"

#include <vector>

#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline engine {

namespace {

/// A block that may hold most of the sheet is read in storage order, which the processor's caches
/// serve several times faster than the order of addresses.
std::vector<cell_rec*> cells_in(sheet_id sheet, packed_range block, pool_mask pools) {
  const std::optional<packed_range> used = range_clip_to_used(sheet, block);
  if (!used) return {};

  std::vector<cell_rec*> cells;
  const int population = cell_pool_count(sheet, pools);
  // With 1000 cells in the wanted pools, a block of 499 cells is walked by address, and one of 500
  // by pool.
  if (used->area() < population / 2) {
    for (cell_rec& cell : cell_iter_range(sheet, *used, pools)) cells.push_back(&cell);
    return cells;
  }
  cells.reserve(population);
  for (const pool_mask pool :
       {pool_mask::constants, pool_mask::formulas, pool_mask::graphs, pool_mask::blanks}) {
    if (!pools_meet(pools, pool)) continue;
    for (cell_rec& cell : cell_iter_pool(sheet, pool)) {
      // A pool is not limited to the block, so each cell is tested for being in the table and
      // inside the block.
      if (cell.in_table && block.contains(cell.address())) cells.push_back(&cell);
    }
  }
  return cells;
}

}  // namespace

void block_compute(sheet_id sheet, packed_range block) {
  const cell_pools_lock lock{sheet};
  for (cell_rec& cell : cell_iter_range(sheet, block, pool_mask::formulas)) {
    recalc_cell_natural(sheet, cell);
  }
}

void block_remove(sheet_id sheet, packed_range block, pool_mask pools) {
  const std::vector<cell_rec*> cells = cells_in(sheet, block, pools);
  for (const cell_rec* cell : cells) cell_remove(sheet, cell->address());
  if (!cells.empty()) span_mark_with_border(sheet, block);
}

void block_remove_outside(sheet_id sheet, packed_range block, packed_range spared) {
  const std::optional<packed_range> hole =
      spared.valid() ? range_intersect(block, spared) : std::nullopt;
  if (!hole) return block_remove(sheet, block);

  const auto remove = [sheet](cell_address first, cell_address last) {
    // A strip with no rows or no columns comes out with its ends reversed and is skipped, as when
    // the hole touches an edge of the block.
    if (first.row <= last.row && first.col <= last.col) block_remove(sheet, {first, last, 0});
  };
  // For rows 1 to 10 and columns 1 to 10 with a hole at rows 3 to 5, columns 4 to 6, the strips
  // are rows 1 to 2, columns 1 to 3 and 7 to 10 of rows 3 to 5, and rows 6 to 10.
  remove(block.first(), {hole->first_row() - 1, block.last_col()});
  remove({hole->first_row(), block.first_col()}, {hole->last_row(), hole->first_col() - 1});
  remove({hole->first_row(), hole->last_col() + 1}, {hole->last_row(), block.last_col()});
  remove({hole->last_row() + 1, block.first_col()}, block.last());
}

void block_relocate(sheet_id sheet, packed_range block,
                    const std::function<cell_address(cell_address)>& new_address) {
  const std::vector<cell_rec*> cells = cells_in(sheet, block, pool_mask::contents);
  std::vector<detached_cell> moving;
  moving.reserve(cells.size());
  // All cells leave the table before one is put back; otherwise a new address inside the block
  // could hit a cell that has yet to move.
  for (cell_rec* cell : cells) moving.push_back(cell_unlink(sheet, *cell));
  span_mark_with_border(sheet, block);

  for (detached_cell& cell : moving) {
    const cell_address to = new_address(cell->address());
    if (cell_lookup(sheet, to) != nullptr) cell_remove(sheet, to);
    cell->set_address(to);
    cell_insert(sheet, std::move(cell));
  }
}

}  // namespace norvu::inline engine
