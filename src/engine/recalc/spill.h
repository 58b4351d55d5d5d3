#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline engine {

/// Replaces the cell at `at`, which must be on the sheet, by one element of the matrix that the
/// formula at `source` has just computed: a formula that holds the number and depends on `source`.
/// The attributes stay, and undo sees nothing of it.
void recalc_spill_number(sheet_id sheet, cell_address source, cell_address at, double number);

}  // namespace norvu::inline engine
