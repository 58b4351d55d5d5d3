#pragma once

// Every import puts its first cell on the first cell of the range. The file imports cannot be
// undone, are refused while protection is checked, and return false after a report.

#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline files {

enum class import_kind { text, cells, tsv, csv };

bool import_file(sheet_id sheet, const std::string& path, packed_range range, import_kind kind);

/// Text in columns, which are found by the sheet's import options.
bool import_text_file(sheet_id sheet, const std::string& path, packed_range range);

bool import_cells_file(sheet_id sheet, const std::string& path, packed_range range);

/// Tab-separated values when `tabs` is set, else comma-separated.
bool import_delimited_file(sheet_id sheet, const std::string& path, packed_range range, bool tabs);

/// Pastes text from another program, laid out as by `import_text_file`, and records the paste for
/// undo. False when there is nothing to paste, or after a report of protected cells.
bool import_paste_text(sheet_id sheet, std::string_view text, packed_range range);

}  // namespace norvu::inline files
