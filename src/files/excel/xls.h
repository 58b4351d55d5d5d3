#pragma once

#include <string>

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

/// Whether the file begins with a BIFF4 worksheet's BOF record.
bool xls_probe(const std::string& path);

/// Says in the sheet's error dialog which BIFF version the file has, when it is not BIFF4.
void xls_report_open_error(sheet_id sheet, const std::string& path);

/// Fills the sheet from a BIFF4 worksheet. False after a report; what was read stays.
bool xls_read_sheet(sheet_id sheet, const std::string& path);

/// Saves the sheet as a BIFF4 worksheet. False after a report; the file is then written as far as
/// it could be.
bool xls_write_sheet(sheet_id sheet, const std::string& path);

}  // namespace norvu::inline files
