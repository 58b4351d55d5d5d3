#pragma once

// The format byte of WKS and WK1 cells: protection in bit 7, the kind in bits 4..6 and the
// decimal places, or the special format of kind 7, in bits 0..3.

#include <cstdint>

#include "engine/sheet/attributes.h"

namespace norvu::inline files {

/// The places of a general number in these files.
inline constexpr int wks_general_places = 8;

struct wks_cell_format {
  cell_format format = cell_format::sheet_default;
  int places = 0;
  cell_protection protection = cell_protection::unprotected;
};

/// For a cell whose attributes have the sheet's defaults applied.
std::uint8_t wks_format_byte(const cell_attrs& look);

/// The sheet's default format comes with 0 places, a general one with `wks_general_places` and
/// the other special formats with `default_places`.
wks_cell_format wks_format_decode(std::uint8_t byte, int default_places);

}  // namespace norvu::inline files
