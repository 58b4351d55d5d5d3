#pragma once

// The geometry of a move, and of an insertion or deletion, which moves all that lies beyond it.

#include "engine/sheet/range.h"

namespace norvu::inline engine {

struct block_move {
  /// Invalid when there is nothing to move.
  packed_range source = {};
  cell_offset by = {};

  /// Cut at the edges of the sheet; invalid when the whole block leaves it.
  packed_range target() const {
    const cell_address corner = source.first() + by;
    if (!source.valid() || !corner.on_sheet()) return {};
    return range_make_block(corner, source.rows(), source.cols());
  }

  block_move reversed() const { return {target(), -by}; }
};

/// `amount` lines inserted at `first`, or deleted there when it is negative.
struct line_shift {
  sheet_axis axis = sheet_axis::row;
  int first = 0;
  int amount = 0;

  bool inserts() const { return amount > 0; }
  int count() const { return inserts() ? amount : -amount; }
  line_shift reversed() const { return {axis, first, -amount}; }

  /// The lines from `first` to the edge.
  packed_range affected() const { return lines_from(first); }

  /// The lines whose contents are lost: those deleted, or those pushed over the edge.
  packed_range lost() const {
    return inserts() ? lines_from(axis_max(axis) - count() + 1)
                     : range_make_lines(axis, first, first + count() - 1);
  }

  block_move move() const {
    return {lines_from(inserts() ? first : first + count()), offset_along(axis, amount)};
  }

 private:
  packed_range lines_from(int index) const {
    return index <= axis_max(axis) ? range_make_lines(axis, index, axis_max(axis)) : packed_range{};
  }
};

}  // namespace norvu::inline engine
