#pragma once

// Sheets and cells in Norvu's own format, which docs/nv3-format.md describes. Every routine reports
// its own failure before it returns false or nothing.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell_value.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

/// Recalculates and saves the sheet, and clears its modified flag. A failure leaves the old file.
bool nv3_write_sheet(sheet_id sheet, const std::string& path);

/// Fills a new, empty sheet. What was read before an error stays.
bool nv3_read_sheet(sheet_id sheet, const std::string& path);

/// The numbers, labels and formulas of a range, as the selection target NV_CELLS carries them.
std::string nv3_range_to_text(sheet_id sheet, packed_range range);
bool nv3_range_to_file(sheet_id sheet, packed_range range, const std::string& path);

/// Pastes what `nv3_range_to_text` made, with its first cell at `at`, so that it can be
/// undone. The text ends at its first NUL, if it has one.
bool nv3_paste_text(sheet_id sheet, std::string_view text, cell_address at);

/// The same from a file, without undo.
bool nv3_paste_file(sheet_id sheet, const std::string& path, cell_address at);

/// Hands the value of every cell of a linked file to `store`. Only a failure to open is reported,
/// and a file without any record is an empty sheet.
void nv3_load_link_file(sheet_id sheet, const std::string& path,
                        const std::function<void(cell_address, cell_value)>& store);

}  // namespace norvu::inline files
