#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvu::inline engine {

inline constexpr int min_row = 1;
inline constexpr int max_row = 32767;
inline constexpr int min_col = 0;
inline constexpr int max_col = 4095;

/// Rows and columns share their code; this says which of the two is meant.
enum class sheet_axis { row, column };

constexpr int axis_min(sheet_axis axis) {
  return axis == sheet_axis::row ? min_row : min_col;
}

constexpr int axis_max(sheet_axis axis) {
  return axis == sheet_axis::row ? max_row : max_col;
}

constexpr sheet_axis axis_across(sheet_axis axis) {
  return axis == sheet_axis::row ? sheet_axis::column : sheet_axis::row;
}

/// A distance between two cells.
struct cell_offset {
  int rows = 0;
  int cols = 0;

  constexpr cell_offset operator-() const { return {-rows, -cols}; }
  bool operator==(const cell_offset&) const = default;
};

/// A position, which may lie off the sheet. A1 is {1, 0}.
struct cell_address {
  int row = min_row;
  int col = min_col;

  constexpr bool on_sheet() const {
    return row >= min_row && row <= max_row && col >= min_col && col <= max_col;
  }
  constexpr int along(sheet_axis axis) const { return axis == sheet_axis::row ? row : col; }
  constexpr int& along(sheet_axis axis) { return axis == sheet_axis::row ? row : col; }

  constexpr cell_address operator+(cell_offset by) const { return {row + by.rows, col + by.cols}; }
  constexpr cell_offset operator-(cell_address from) const {
    return {row - from.row, col - from.col};
  }
  bool operator==(const cell_address&) const = default;
};

/// `distance` rows, or columns.
constexpr cell_offset offset_along(sheet_axis axis, int distance) {
  return axis == sheet_axis::row ? cell_offset{distance, 0} : cell_offset{0, distance};
}

/// How addresses and function names are written, for the whole run; set at start-up.
struct notation {
  bool lower_case = false;
  bool at_sign = true;
};

const notation& notation_get();
void notation_set(notation style);

/// "A" to "FAN"; empty for a column off the sheet.
std::string col_name(int col);

/// "B7".
std::string cell_name(cell_address at);

/// The column that the one to three leading letters name, in either case.
std::optional<int> col_from_letters(std::string_view text);

/// Reads "B7" or "$B$7"; whatever follows the row number is ignored.
std::optional<cell_address> cell_parse(std::string_view text);

}  // namespace norvu::inline engine
