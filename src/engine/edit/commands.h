#pragma once

// The user's commands. Each checks protection, records undo, does the work, tells watching hosts
// and lays out overflow again. False means refused, with the reason reported, or nothing to do.

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// When protection is checked and covers part of the range, reports that in the command's name.
bool refused_by_protection(sheet_id sheet, packed_range range, std::string_view command);

/// The same for a command that is not allowed at all while protection is checked.
bool refused_while_protected(sheet_id sheet, std::string_view command);

bool op_clear(sheet_id sheet, packed_range range);
bool op_copy_formulas(sheet_id sheet, packed_range source, packed_range destination);
bool op_copy_values(sheet_id sheet, packed_range source, packed_range destination);
bool op_move(sheet_id sheet, packed_range source, cell_address destination);
bool op_insert_lines(sheet_id sheet, sheet_axis axis, int first, int count);
bool op_delete_lines(sheet_id sheet, sheet_axis axis, int first, int count);

/// A break at a row is the "vertical" one.
bool op_set_page_break(sheet_id sheet, sheet_axis axis, int index, bool on);

}  // namespace norvu::inline engine
