#pragma once

#include <string_view>

namespace norvu::inline files {

/// "#DIV/0!" and the others for an Excel error code; "BOOLERR" for a code it does not define.
constexpr std::string_view xls_error_text(unsigned code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "BOOLERR";
  }
}

}  // namespace norvu::inline files
