#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace norvu::inline files {

/// Our spelling of a range name that the file gives in any case; none for an unknown name.
using wk3_name_lookup = std::function<std::optional<std::string>(std::string_view)>;

/// Our formula text, without "=", for WK3 formula code; none for code that we cannot express,
/// such as a reference to another sheet.
/// Above trace level 0 each opcode is traced.
std::optional<std::string> wk3_formula_text(byte_view code, const wk3_name_lookup& names,
                                            int trace_level = 0);

}  // namespace norvu::inline files
