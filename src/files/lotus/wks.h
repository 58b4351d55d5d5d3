#pragma once

// Sheets in Lotus WKS and WK1 files. Reports go to the sheet under "wks/wk1 file error".

#include <optional>
#include <string>

#include "engine/base/sheet_id.h"
#include "files/lotus/wks_records.h"

namespace norvu::inline files {

/// Fills the sheet; what was read before an error stays. False after a report. The sheet is left
/// modified, since hosts import into sheets that hold cells already.
bool wks_read_sheet(sheet_id sheet, const std::string& path);

/// Saves the sheet as WK1 when the name ends in ".wk1", else as WKS; a failed save leaves the old
/// file. Cells that the format cannot hold are reported and left out, and refused formulas are
/// written as labels; the file is saved all the same, and the result is false.
bool wks_write_sheet(sheet_id sheet, const std::string& path);

/// The version of a readable Lotus file; none for any other file.
std::optional<wks_version> wks_probe(const std::string& path);

}  // namespace norvu::inline files
