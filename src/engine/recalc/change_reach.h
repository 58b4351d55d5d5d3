#pragma once

// The formulas that a pass's changes reach: those that refer to a changed range, those that refer
// to one of these, and so on. While every formula is at least as new as its precedents and none
// lies on a cycle, natural order computes these and only these, in the order in which it would
// meet them among all the formulas: any other formula that it visits leads only to others that
// the changes do not reach either. So a pass can visit these alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

class cell_grid;

class change_reach {
 public:
  change_reach();
  ~change_reach();
  change_reach(const change_reach&) = delete;
  change_reach& operator=(const change_reach&) = delete;

  /// Takes the formula in, at its place in the pool's order. False when it is one that a pass may
  /// not keep to the reach for: it calls a host or spills over other cells.
  bool add(cell_rec& cell, std::uint32_t position);

  /// Whether the formula refers to one that has been taken in.
  bool reached_by(const formula_rec& formula) const;

  /// Whether the block holds a formula that has been taken in.
  bool meets(packed_range block) const;

  /// The smallest block that holds every cell that the formula refers to; invalid when it refers
  /// to none.
  static packed_range block_of(const formula_rec& formula);

  /// Whether the rows of the column hold a formula that has been taken in.
  bool has_in(int col, int first_row, int last_row) const;

  /// The first formula taken in at or below `from` in the single column `column`.
  cell_rec* next(const cell_grid& grid, packed_range column, cell_address from) const;

  std::size_t size() const { return members_.size(); }

  /// The formulas taken in, in the pool's order.
  std::vector<cell_rec*> in_pool_order() const;

  /// Lets go of every formula taken in. The cells must still be there: a caller holds the pools.
  void clear();

 private:
  struct column;

  const column* column_at(int col) const;

  struct member {
    std::uint32_t position;
    cell_rec* cell;
  };

  std::vector<std::unique_ptr<column>> columns_;
  std::vector<int> used_columns_;
  std::vector<member> members_;
  packed_range bounds_ = {};
};

/// Brings a stale formula of the reach up to date, as `recalc_cell_natural` does, searching its
/// precedents among the reach alone.
void recalc_cell_within_reach(sheet_id sheet, cell_rec& cell, const change_reach& reach);

}  // namespace norvu::inline engine
