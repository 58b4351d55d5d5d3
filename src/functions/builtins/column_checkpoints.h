#pragma once

// Many formulas tend to read one column from the same top: running totals, or lookups into one
// table. Keeping what a scan from that top has found at every few rows lets each of them read only
// the rows after its nearest checkpoint, with the very same result.

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include "engine/formula/evaluator.h"
#include "engine/sheet/cell_grid.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline functions {

inline constexpr int checkpoint_rows = 16;

/// A shorter column is scanned sooner than its checkpoints are found.
inline constexpr int min_checkpointed_rows = 4 * checkpoint_rows;

/// The checkpoints that still hold for the evaluated sheet's column from `top` down. Element k is
/// the state of the scan after k x `checkpoint_rows` rows; element 0 is always there, and the
/// caller appends what it needs. The reference holds until the next call.
template <class State>
std::vector<State>& column_checkpoints(cell_address top) {
  struct scan {
    change_stamp stamp{};
    std::vector<State> checkpoints{State{}};
  };
  constexpr std::size_t max_scans = 256;
  static std::map<std::tuple<sheet_id, int, int>, scan> scans;

  const sheet_id sheet = eval_get_sheet();
  const std::tuple key{sheet, top.col, top.row};
  if (scans.size() == max_scans && !scans.contains(key)) scans.clear();
  scan& known = scans[key];

  cell_grid& grid = sheet_grid(sheet);
  if (known.checkpoints.size() > 1) {
    const int unchanged_rows = std::max(grid.first_changed_row(top.col, known.stamp) - top.row, 0);
    const auto valid = static_cast<std::size_t>(unchanged_rows / checkpoint_rows) + 1;
    if (valid < known.checkpoints.size()) known.checkpoints.resize(valid);
  }
  known.stamp = grid.stamp(top.col);
  return known.checkpoints;
}

/// The cells between checkpoints `index` and `index + 1` of the column that begins at `top`.
inline packed_range checkpoint_block(cell_address top, std::size_t index) {
  const cell_address first = top + cell_offset{static_cast<int>(index) * checkpoint_rows, 0};
  return {first, first + cell_offset{checkpoint_rows - 1, 0}, 0};
}

}  // namespace norvu::inline functions
