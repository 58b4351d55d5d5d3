#pragma once

#include "engine/base/spelling.h"

namespace norvu::inline files {

/// The formula texts decoded from a Lotus or Excel file: Lotus operators, and string constants
/// with our escapes.
inline constexpr formula_syntax lotus_decoded_syntax{formula_dialect::lotus, text_form::typed};

/// A formula that such a file keeps as a label: Lotus operators, and string constants as they are.
inline constexpr formula_syntax lotus_label_syntax{formula_dialect::lotus, text_form::final};

}  // namespace norvu::inline files
