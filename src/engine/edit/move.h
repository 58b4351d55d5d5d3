#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

enum class move_scope {
  /// References, names, attributes, the print range and graphs follow; then it recalculates.
  everything,
  cells_only,
};

/// Moves a block so that its first corner lands on `destination`, destroying what is there.
bool range_move(sheet_id sheet, packed_range source, cell_address destination,
                move_scope scope = move_scope::everything);

// Both cut `count` to the sheet, recalculate and tell watching hosts.
bool sheet_insert_lines(sheet_id sheet, sheet_axis axis, int first, int count);
bool sheet_delete_lines(sheet_id sheet, sheet_axis axis, int first, int count);
