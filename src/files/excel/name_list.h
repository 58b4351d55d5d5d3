#pragma once

#include <string>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/names.h"

namespace norvu::inline files {

/// Why a BIFF4 file cannot hold the named range: it reaches beyond IV8192, or its name is longer
/// than a NAME record keeps. Empty when it can.
std::string xls_name_refusal(const name_node& name);

/// The named ranges that a BIFF4 file can hold, in the order of the sheet's list; formulas refer
/// to them by their position here.
std::vector<const name_node*> xls_written_names(sheet_id sheet);

}  // namespace norvu::inline files
