#pragma once

#include "engine/base/spelling.h"
#include "engine/sheet/cell_import.h"

namespace norvu::inline files {

/// The formula texts decoded from a Lotus or Excel file: Lotus operators, and string constants
/// with our escapes.
inline constexpr formula_syntax lotus_decoded_syntax{formula_dialect::lotus, text_form::typed};

/// How a reader of such a file hands its cells to the sheet.
inline cell_import lotus_import(sheet_id sheet) {
  return {sheet, lotus_decoded_syntax};
}

/// A formula that such a file keeps as a label: Lotus operators, and string constants as they are.
inline constexpr formula_syntax lotus_label_syntax{formula_dialect::lotus, text_form::final};

}  // namespace norvu::inline files
