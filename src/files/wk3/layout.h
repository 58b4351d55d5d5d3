#pragma once

// What the two files of a WK3 worksheet say about each cell: the format entries of the worksheet
// and the attribute entries of its format file, kept per row while the cells are read.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/bytes.h"
#include "engine/sheet/attributes.h"

namespace norvu::inline files {

/// The last row and column of a WK3 worksheet that the two files describe, IV8192.
inline constexpr int wk3_last_row = 8192;
inline constexpr int wk3_last_col = 255;

struct wk3_font_slot {
  std::string name;
  int points = 0;
};

struct wk3_layout {
  /// The entries of FORMAT records by 0-based row.
  std::unordered_map<int, byte_buffer> formats;
  /// The entries of ATTR_LINE records by 0-based row.
  std::unordered_map<int, byte_buffer> attributes;
  std::array<wk3_font_slot, 8> fonts;
};

/// The attributes that the two files give the cell at a 0-based row.
cell_attrs wk3_cell_attributes(const wk3_layout& layout, int row, int col);

/// Format, places and protection of a format byte.
void wk3_format_decode(std::uint8_t code, cell_attrs& attrs);

/// The format byte of our attributes, and the byte with which the writer marks the default.
std::uint8_t wk3_format_entry(const cell_attrs& attrs);

int wk3_colour_to_nv(int lotus);
int wk3_colour_from_nv(int colour);
/// Backgrounds: Lotus 0 and 7 change places.
int wk3_background_to_nv(int lotus);
int wk3_background_from_nv(int colour);

}  // namespace norvu::inline files
