#pragma once

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// The text that the grid shows, after computing a stale formula. `look` receives the attributes
/// to show it with: defaults applied, justification decided, highlight colours set.
std::string cell_display_text(sheet_id sheet, cell_rec& cell, cell_attrs* look = nullptr);

/// The text for the edit line and for hosts: at most 511 characters; empty for no cell.
std::string cell_input_text(sheet_id sheet, const cell_rec* cell);

/// The input text for files: uncut, and with numbers that read back exactly.
std::string cell_saved_text(sheet_id sheet, const cell_rec& cell);

}  // namespace norvu::inline engine
