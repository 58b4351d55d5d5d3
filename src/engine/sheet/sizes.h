#pragma once

// Row heights, column widths and page breaks; a "line" is a row or a column. Widths are in
// hundredths of the width of "0" in the default font, heights in hundredths of its line height.

#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/address.h"

namespace norvu::inline engine {

/// In place of a size: follow the sheet's default.
inline constexpr int default_line_size = -1;
inline constexpr int max_col_width = 25500;
inline constexpr int max_row_height = 2000;

struct size_node {
  int index = 0;
  int size = default_line_size;
  bool page_break = false;

  bool operator==(const size_node&) const = default;
};

// Setters ignore an index off the sheet; they mark the overflow that they affect for layout.

int line_get_size(sheet_id sheet, sheet_axis axis, int index);
/// `default_line_size` when the line has no size of its own.
int line_get_explicit_size(sheet_id sheet, sheet_axis axis, int index);
void line_set_size(sheet_id sheet, sheet_axis axis, int index, int size);

int sheet_get_default_size(sheet_id sheet, sheet_axis axis);
void sheet_set_default_size(sheet_id sheet, sheet_axis axis, int size);

/// Whether a page ends after the line.
bool line_get_page_break(sheet_id sheet, sheet_axis axis, int index);
void line_set_page_break(sheet_id sheet, sheet_axis axis, int index, bool on);

/// The lines with a size of their own or a page break, in ascending order.
std::vector<size_node> line_sizes(sheet_id sheet, sheet_axis axis);

/// Stores the nodes as they are, without marking anything.
void line_sizes_store(sheet_id sheet, sheet_axis axis, const std::vector<size_node>& nodes);

/// Makes room for `count` default lines at `first`; what leaves the sheet is dropped.
void line_sizes_shift(sheet_id sheet, sheet_axis axis, int first, int count);
void line_sizes_delete(sheet_id sheet, sheet_axis axis, int first, int count);

inline int col_get_width(sheet_id sheet, int col) {
  return line_get_size(sheet, sheet_axis::column, col);
}

inline int row_get_height(sheet_id sheet, int row) {
  return line_get_size(sheet, sheet_axis::row, row);
}

inline void col_set_width(sheet_id sheet, int col, int width) {
  line_set_size(sheet, sheet_axis::column, col, width);
}

inline void row_set_height(sheet_id sheet, int row, int height) {
  line_set_size(sheet, sheet_axis::row, row, height);
}

}  // namespace norvu::inline engine
