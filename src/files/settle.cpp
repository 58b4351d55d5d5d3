#include "files/settle.h"

#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"

namespace norvu::inline files {

void settle_range(sheet_id sheet, packed_range range) {
  const cell_pools_lock lock{sheet};
  for (cell_rec& cell : cell_iter_range(sheet, range, pool_mask::formulas | pool_mask::aliases)) {
    // A label that overflows into the range is written from a cell that may lie outside it.
    cell_rec* owner = span_owner(sheet, cell);
    if (owner != nullptr && owner->stale()) recalc_cell_natural(sheet, *owner);
  }
  span_refresh(sheet);
}

}  // namespace norvu::inline files
