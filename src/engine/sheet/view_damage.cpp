/*
 * Collects what must be repainted, sheet by sheet, until `damage_take` hands it over. Once the
 * whole view is marked, cells and ranges are no longer noted, but the cursor flag is still kept.
 */
#include "engine/sheet/view_damage.h"

#include <utility>

#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// Beyond this many records, painting the whole view is cheaper than remembering each.
constexpr std::size_t most_records = 4096;

view_damage& damage_of(sheet_id sheet) {
  return sheet_get(sheet).damage;
}

void damage_the_whole(view_damage& damage) {
  damage.cells.clear();
  damage.ranges.clear();
  damage.all = true;
}

void collapse_if_large(view_damage& damage) {
  // 4096 records are still kept; the next one turns them into the whole view.
  if (damage.cells.size() + damage.ranges.size() <= most_records) return;
  damage_the_whole(damage);
}

}  // namespace

void damage_cell(sheet_id sheet, cell_address at) {
  view_damage& damage = damage_of(sheet);
  if (damage.all || !at.on_sheet()) return;
  damage.cells.push_back(at);
  collapse_if_large(damage);
}

void damage_range(sheet_id sheet, packed_range range) {
  view_damage& damage = damage_of(sheet);
  if (damage.all) return;
  damage.ranges.push_back(range);
  collapse_if_large(damage);
}

void damage_all(sheet_id sheet) {
  damage_the_whole(damage_of(sheet));
}

void damage_cursor(sheet_id sheet) {
  damage_of(sheet).cursor = true;
}

view_damage damage_take(sheet_id sheet) {
  // Leaves an empty record, so damage noted while the caller paints waits for the next take.
  return std::exchange(damage_of(sheet), {});
}

}  // namespace norvu::inline engine
