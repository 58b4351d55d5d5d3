#pragma once

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// The text that the grid shows, after computing a stale formula. `look` receives the attributes
/// to show it with: defaults applied, justification decided, highlight colours set.
std::string cell_display_text(sheet_id sheet, cell_rec& cell, cell_attrs* look = nullptr);

/// A number as a cell of that format would show it; 0 takes the sheet's default.
std::string number_display_text(sheet_id sheet, double number, cell_format format, int places);

/// The text for the edit line and for hosts: at most 511 characters; empty for no cell.
std::string cell_input_text(sheet_id sheet, const cell_rec* cell);

/// The input text for files: uncut, and with numbers that read back exactly.
std::string cell_saved_text(sheet_id sheet, const cell_rec& cell);

}  // namespace norvu::inline engine
