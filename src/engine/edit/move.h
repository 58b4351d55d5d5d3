#pragma once

#include <optional>

#include "engine/base/sheet_id.h"
#include "engine/edit/block_move.h"
#include "engine/sheet/range.h"

// While undo is not recording, these drop an undo record whose cells they disturb.

namespace norvu::inline engine {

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

/// The insertion of that many lines, cut to the sheet; nothing for a count below 1 or a first
/// line off the sheet. Reversed, it is their deletion.
std::optional<line_shift> line_shift_make(sheet_axis axis, int first, int count);

/// Inserts or deletes and recalculates, but tells no host.
void sheet_shift_lines(sheet_id sheet, const line_shift& shift);

}  // namespace norvu::inline engine
