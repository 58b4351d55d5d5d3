#pragma once

#include <string>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

/// A text that can be seen in a row.
struct shown_cell {
  std::string text;
  cell_attrs look;
  int col;          ///< of the cell itself, which may lie outside the columns that were asked for
  index_span span;  ///< the columns that it covers among those
  bool is_number;
};

/// The texts that those columns of a row show, from left to right, labels that overflow into them
/// from the side included.
class shown_row {
 public:
  /// The caller holds a `cell_pools_lock`, since this computes stale formulas.
  void read(sheet_id sheet, int row, index_span columns);

  const std::vector<shown_cell>& cells() const { return cells_; }

  /// Of the text with the most lines; 0 without any text.
  int line_count() const { return line_count_; }

 private:
  std::vector<shown_cell> cells_;
  int line_count_ = 0;
};

}  // namespace norvu::inline files
