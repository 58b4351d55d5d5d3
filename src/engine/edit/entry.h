#pragma once

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

/// Stores a typed line as an undoable edit: a formula ("="), a date or time ("/"), a repeating
/// label ("//r"), a graph ("//g") or a label (after "'", or anything else). A new formula is
/// computed, and watching hosts are told. A formula that does not parse changes nothing, and the
/// caller reports why.
parse_status cell_enter(sheet_id sheet, cell_address at, std::string_view text);

/// Ends an entry, once the cursor has moved on: recalculates the cell's dependants and lays out
/// overflow again.
void cell_entry_finish(sheet_id sheet, cell_address at);

}  // namespace norvu::inline engine
