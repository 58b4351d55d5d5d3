#pragma once

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/formula/formula.h"

namespace norvu::inline engine {

/// Parses "=..." in the sheet's dialect, with its names. On failure `formula` is left empty.
parse_status expr_parse(sheet_id sheet, std::string_view text, formula_rec& formula);

}  // namespace norvu::inline engine
