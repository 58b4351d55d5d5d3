#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

using namespace norvu;

/// A sheet whose rows hold five numbers in no order and five formulas on them, with a total under
/// each column.
class grid_sheet {
 public:
  static constexpr int number_cols = 5;
  static constexpr int cols = 10;

  /// Empty at first. It recalculates in the foreground, so that no work is left for later.
  explicit grid_sheet(int rows);
  ~grid_sheet();
  grid_sheet(const grid_sheet&) = delete;
  grid_sheet& operator=(const grid_sheet&) = delete;

  void fill_numbers() const;
  void fill_formulas() const;

  packed_range block() const { return range_make_block({}, rows, cols); }

  const sheet_id id;
  const int rows;
};
