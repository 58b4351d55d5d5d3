#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sheet/cell.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// A moment in the history of all sheets; see `cell_grid::stamp`.
enum class change_stamp : std::uint64_t {};

/// Finds the linked cells of a sheet by address. Each column is an array of pages, made on demand,
/// so that a walk down a column is a tight scan that steps over empty stretches.
class cell_grid {
 public:
  static constexpr int page_rows = 64;

  struct page {
    /// One bit for each row that holds a cell, and for each that holds a recalculated formula.
    std::uint64_t occupied = 0;
    std::uint64_t formulas = 0;
    std::array<cell_rec*, page_rows> cells{};
  };

  cell_grid();

  const page* page_at(int col, int index) const {
    if (static_cast<std::size_t>(col) >= columns_.size()) return nullptr;
    const auto& pages = columns_[col].pages;
    return static_cast<std::size_t>(index) < pages.size() ? pages[index].get() : nullptr;
  }

  cell_rec* find(cell_address at) const {
    const page* found = at.row > 0 ? page_at(at.col, at.row / page_rows) : nullptr;
    return found != nullptr ? found->cells[at.row % page_rows] : nullptr;
  }

  /// The first cell of `pools` at or after `from`, going down each column of `range` in turn.
  cell_rec* next(packed_range range, cell_address from, pool_mask pools) const;

  /// The same backwards: the last cell at or before `from`, going up each column from right to
  /// left.
  cell_rec* previous(packed_range range, cell_address from, pool_mask pools) const;

  void link(cell_rec& cell);
  void unlink(const cell_rec& cell);

  /// How many cells the row or column holds.
  int count(sheet_axis axis, int index) const;
  int formula_count(int col) const {
    return static_cast<std::size_t>(col) < columns_.size() ? columns_[col].formulas : 0;
  }

  /// Whether the column holds a recalculated formula in any of the rows from `first_row` to
  /// `last_row`; answered without a search when its formulas all lie above or below them.
  bool has_formulas_in(int col, int first_row, int last_row) const {
    if (formula_count(col) == 0) return false;
    const column& cells = columns_[col];
    return first_row <= cells.last_formula_row && last_row >= cells.first_formula_row;
  }

  /// The smallest block that holds every cell.
  std::optional<packed_range> used_range() const;

  /// Starts watching a column, for the sake of a cache derived from its cells.
  change_stamp stamp(int col) { return stamp(sheet_axis::row, col); }

  /// The topmost row of the column in which a cell came, went or changed its value since the
  /// stamp; `max_row + 1` when there is none.
  int first_changed_row(int col, change_stamp since) const {
    return first_changed(sheet_axis::row, col, since);
  }

  /// The same for a column (`along` rows) or a row (`along` columns): the first place along the
  /// line that changed, or one past the last place of the sheet.
  change_stamp stamp(sheet_axis along, int line);
  int first_changed(sheet_axis along, int line, change_stamp since) const;

  void note_change(cell_address at);

 private:
  struct change {
    change_stamp when;
    int place;
  };

  /// Later changes lie further along: a change hides the earlier ones at or beyond its place.
  struct watch {
    bool watched = false;
    std::vector<change> changes;

    void note(int place);
  };

  struct column {
    std::vector<std::unique_ptr<page>> pages;
    int cells = 0;
    int formulas = 0;
    /// The rows of the topmost and the lowest formula, while there is one.
    int first_formula_row = 0;
    int last_formula_row = 0;
    watch rows;
  };

  cell_rec* next_in_column(const column& cells, int row, int last_row, pool_mask pools) const;
  static cell_rec* previous_in_column(const column& cells, int row, int first_row, pool_mask pools);
  static int formula_row_from(const column& cells, int row, int step);
  void shrink_used_range(sheet_axis axis);

  std::vector<column> columns_;
  std::vector<std::uint16_t> row_counts_;
  std::vector<watch> row_watches_;
  int cells_ = 0;
  cell_address used_first_;
  cell_address used_last_;
  change_stamp created_;
};

}  // namespace norvu::inline engine
