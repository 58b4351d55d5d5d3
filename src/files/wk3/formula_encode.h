#pragma once

#include "engine/sheet/formula_rec.h"
#include "files/excel/formula_encode.h"

namespace norvu::inline files {

/// WK3 formula code for a formula's value, ended by RETURN, or the reason why there is none.
/// Grouping is kept, with parentheses where the format would group the text another way.
/// Above trace level 0 each operand and call is traced.
xls_encoding wk3_formula_code(const formula_rec& formula, int trace_level = 0);

}  // namespace norvu::inline files
