/*
 * Removes the contents of the used part of a range in one bulk change, noting the change before
 * the recalculation so that it is taken into account.
 */
#include "engine/edit/clear.h"

#include "engine/display/overflow.h"
#include "engine/edit/block_cells.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline engine {

bool range_clear(sheet_id sheet, packed_range range) {
  const std::optional<packed_range> used = range_clip_to_used(sheet, range);
  if (!used) return false;

  const bulk_change bulk{sheet};
  sheet_set_modified(sheet);
  block_remove(sheet, *used);
  recalc_note_change(sheet, *used);
  recalc_sheet(sheet);
  return true;
}

}  // namespace norvu::inline engine
