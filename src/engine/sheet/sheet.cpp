/*
 * Owns the table of sheet records, whose index is the sheet's id, and answers basic questions
 * about a sheet. Destroying a sheet frees its record at once unless its pools are locked; then the
 * record is only marked doomed, which hides it from `sheet_exists` while its slot stays occupied
 * until the locks are gone.
 */
#include "engine/sheet/sheet.h"

#include "engine/sheet/function_port.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

std::array<std::unique_ptr<sheet_rec>, max_sheets + 1> sheet_table;

namespace {

// Twelve digits and one line of text, with their margins.
constexpr int initial_col_width = 1257;
constexpr int initial_row_height = 150;

}  // namespace

sheet_rec::sheet_rec() {
  widths.default_size = initial_col_width;
  heights.default_size = initial_row_height;
}

sheet_rec::~sheet_rec() = default;

sheet_id sheet_create() {
  for (int id = 1; id <= max_sheets; ++id) {
    auto& slot = sheet_table[id];
    // A doomed record without locks counts as free, and the assignment below is what finally frees
    // it.
    if (slot && !(slot->doomed && slot->pool_locks == 0)) continue;
    slot = std::make_unique<sheet_rec>();
    return sheet_id{id};
  }
  return sheet_id::none;
}

void sheet_destroy(sheet_id sheet) {
  if (!sheet_exists(sheet)) return;
  // Told first, while the record is in place and `sheet_exists` still holds.
  function_port::get().sheet_destroyed(sheet);
  auto& slot = sheet_table[static_cast<int>(sheet)];
  slot->doomed = true;
  if (slot->pool_locks == 0) slot.reset();
}

bool sheet_exists(sheet_id sheet) {
  const int id = static_cast<int>(sheet);
  // The range test comes first, so that no id indexes outside the table.
  return id >= 1 && id <= max_sheets && sheet_table[id] && !sheet_table[id]->doomed;
}

bool sheet_is_modified(sheet_id sheet) {
  return sheet_get(sheet).modified;
}

void sheet_set_modified(sheet_id sheet, bool modified) {
  sheet_get(sheet).modified = modified;
}

cell_grid& sheet_grid(sheet_id sheet) {
  return sheet_get(sheet).grid;
}

graph_slots& sheet_graphs(sheet_id sheet) {
  return sheet_get(sheet).graphs;
}

std::optional<packed_range> sheet_get_used_range(sheet_id sheet) {
  return sheet_get(sheet).grid.used_range();
}

std::optional<packed_range> range_clip_to_used(sheet_id sheet, packed_range range) {
  const auto used = sheet_get_used_range(sheet);
  if (!used || !range.valid()) return std::nullopt;
  return range_intersect(range, *used);
}

std::optional<packed_range> sheet_get_unprotected_extent(sheet_id sheet) {
  return sheet_get(sheet).unprotected_extent;
}

}  // namespace norvu::inline engine
