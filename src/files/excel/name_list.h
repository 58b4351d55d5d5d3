#pragma once

#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/names.h"

namespace norvu::inline files {

/// The named ranges that a BIFF4 file can hold, in the order of the sheet's list; formulas refer
/// to them by their position here.
std::vector<const name_node*> xls_written_names(sheet_id sheet);

}  // namespace norvu::inline files
