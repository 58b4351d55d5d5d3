#pragma once

// Column widths and row heights, which the sheet keeps in hundredths, in fixed-pitch text.

namespace norvu::inline files {

/// One character more than the column holds, to set it off from the next.
constexpr int text_field_width(int column_width) {
  return column_width / 100 + 1;
}

constexpr int text_line_count(int row_height) {
  return row_height / 100;
}

}  // namespace norvu::inline files
