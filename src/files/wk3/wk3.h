#pragma once

#include <string>

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

/// Whether the file begins with the BOF record of a WK3 worksheet.
bool wk3_probe(const std::string& path);

/// The format file that goes with a worksheet: the extension of the file's name, if it has one,
/// replaced by ".fm3".
std::string wk3_companion_path(const std::string& path);

/// Fills the sheet from sheet 0 of a WK3 worksheet and from its format file, when there is one.
/// False after a report; what was read stays.
bool wk3_read_sheet(sheet_id sheet, const std::string& path);

/// Saves the sheet as a WK3 worksheet and its format file; both replace the old ones together.
/// False after a report.
bool wk3_write_sheet(sheet_id sheet, const std::string& path);

}  // namespace norvu::inline files
