#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline files {

/// BIFF4 tokens for a formula's value, or the reason why there are none.
struct xls_encoding {
  byte_buffer tokens;
  std::string error;  ///< empty on success

  bool ok() const { return error.empty(); }
};

/// Compiles the parsed formula, keeping its grouping. Names are numbered by their position among
/// the sheet's names, add-in functions by their position among `xls_addin_names`.
/// Above trace level 0 each operand and call is traced.
xls_encoding xls_formula_tokens(sheet_id sheet, const formula_rec& formula, int trace_level = 0);

/// The row word of a reference: the 0-based row, bit 15 for a relative row, 14 for a relative
/// column.
unsigned xls_row_word(int row, bool row_relative, bool col_relative);

}  // namespace norvu::inline files
