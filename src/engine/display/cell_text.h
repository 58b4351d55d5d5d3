#pragma once

#include <string>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// The text that the grid shows, after computing a stale formula. `look` receives the attributes
/// to show it with: defaults applied, justification decided, highlight colours set.
std::string cell_display_text(sheet_id sheet, cell_rec& cell, cell_attrs* look = nullptr);

/// The text for the edit line and for hosts: at most 511 characters; empty for no cell. A formula
/// is spelled as `syntax` says; a label always as typed.
std::string cell_input_text(const cell_rec* cell, formula_syntax syntax = typed_syntax);

/// The input text for files: uncut, and with numbers that read back exactly.
std::string cell_saved_text(const cell_rec& cell, formula_syntax syntax);

}  // namespace norvu::inline engine
