#pragma once

// The cell values of the files that @XVALUE reads. A file is read again only when it has changed.
// The 32 files used last are kept, for as long as some sheet needs them.

#include <optional>
#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell_value.h"

namespace norvu::inline functions {

/// The value that a file stores for a cell, of kind `none` when it stores none, or when the file
/// is no sheet. Nothing when the path names no file, or one that is not a plain file.
std::optional<cell_value> file_link_get_value(sheet_id sheet, const std::string& path,
                                              cell_address at);

/// Starts a full recalculation.
void file_link_mark();

/// Ends it: the sheet no longer needs the files that were not used since the mark.
void file_link_release_idle(sheet_id sheet);

void file_link_release_all(sheet_id sheet);

}  // namespace norvu::inline functions
