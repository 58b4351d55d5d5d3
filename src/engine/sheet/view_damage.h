#pragma once

// What a change leaves to be painted. Setters and layout only record it here; `sheet_flush`
// paints it once, at the end of the key, command, request or file that made the change.

#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

struct view_damage {
  std::vector<cell_address> cells;
  std::vector<packed_range> ranges;
  /// The whole view, which covers the cells and ranges.
  bool all = false;
  /// The cursor, and the edit line and tool bar that follow its cell.
  bool cursor = false;

  bool empty() const { return !all && !cursor && cells.empty() && ranges.empty(); }
};

void damage_cell(sheet_id sheet, cell_address at);
void damage_range(sheet_id sheet, packed_range range);
void damage_all(sheet_id sheet);
void damage_cursor(sheet_id sheet);

/// Hands over what is recorded and forgets it.
view_damage damage_take(sheet_id sheet);

}  // namespace norvu::inline engine
