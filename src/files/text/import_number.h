#pragma once

#include <optional>
#include <string_view>

#include "engine/sheet/attributes.h"

namespace norvu::inline files {

/// A number, and the format that would show it as it was written.
struct imported_number {
  double value;
  cell_format format;
  int places;
};

/// Recognises "3.14", "1e5", "$1,234.50", "(12)" and the like, between any blanks.
std::optional<imported_number> import_scan_token(std::string_view text);

std::string_view trim_blanks(std::string_view text);

}  // namespace norvu::inline files
