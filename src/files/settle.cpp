#include "files/settle.h"

#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"

namespace norvu::inline files {

void settle_range(sheet_id sheet, packed_range range) {
  const cell_pools_lock lock{sheet};
  for (cell_rec& cell : cell_iter_range(sheet, range, pool_mask::formulas)) {
    if (cell.stale()) recalc_cell_natural(sheet, cell);
  }
  span_refresh(sheet);
}

}  // namespace norvu::inline files
