#pragma once

#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

/// Parses "=..." spelled as `syntax` says, with the sheet's names. On failure `formula` is left
/// empty.
parse_status expr_parse(sheet_id sheet, std::string_view text, formula_rec& formula,
                        formula_syntax syntax = typed_syntax);

}  // namespace norvu::inline engine
