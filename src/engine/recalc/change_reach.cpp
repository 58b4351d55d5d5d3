/*
 * Keeps the set of formulas that a pass has to visit and answers quickly whether a block or a
 * formula refers to it. Each formula taken in is recorded three ways: as a bit in its column's row
 * map, as a member with its pool position, and as a flag on the cell. Queries narrow from the
 * bounding block to a column and then to the bits. The flag lives in the cell itself, so `clear`
 * has to run before the cells go away.
 */
#include "engine/recalc/change_reach.h"

#include <algorithm>
#include <bit>

#include "engine/formula/function_row.h"
#include "engine/sheet/cell_grid.h"

namespace norvu::inline engine {

namespace {

constexpr int word_bits = 64;
// Rounds up so that row `max_row` itself has a bit: a `max_row` of 63 gives 1 word, 64 gives 2.
constexpr int words_per_column = (max_row + word_bits) / word_bits;

/// Formulas whose evaluation can change other cells than their own, or wait for a host.
bool acts_beyond_itself(const formula_rec& formula) {
  return std::ranges::any_of(formula.nodes, [](const expr_node& node) {
    return node.kind == node_kind::call &&
           (node.function->external() || node.function->result == fn_result_class::matrix);
  });
}

}  // namespace

/// The rows of one column that hold a formula taken in, as bits, and the first and last of them.
struct change_reach::column {
  // An empty column has its first row beyond its last, so a search clamped to them ends at once.
  int first_row = max_row + 1;
  int last_row = -1;
  std::vector<std::uint64_t> bits = std::vector<std::uint64_t>(words_per_column);

  void set(int row) {
    bits[row / word_bits] |= std::uint64_t{1} << (row % word_bits);
    first_row = std::min(first_row, row);
    last_row = std::max(last_row, row);
  }

  /// The first row from `row` to `last` that is set, or -1.
  int first_from(int row, int last) const {
    row = std::max(row, first_row);
    last = std::min(last, last_row);
    while (row <= last) {
      // The shift drops the rows above `row`, so the count of trailing zeros is a distance from
      // it. From row 70 with row 75 set, word 1 is shifted by 6 and has 5 trailing zeros, giving
      // 75.
      const std::uint64_t word = bits[row / word_bits] >> (row % word_bits);
      if (word != 0) {
        const int found = row + std::countr_zero(word);
        return found <= last ? found : -1;
      }
      // Goes on at the first row of the next word, as from 70 to 128.
      row = (row / word_bits + 1) * word_bits;
    }
    return -1;
  }
};

// Defined here because destroying the column pointers needs the complete `column` type.
change_reach::change_reach() = default;
change_reach::~change_reach() = default;

bool change_reach::add(cell_rec& cell, std::uint32_t position) {
  if (columns_.empty()) columns_.resize(max_col + 1);
  std::unique_ptr<column>& col = columns_[cell.col];
  if (!col) {
    col = std::make_unique<column>();
    used_columns_.push_back(cell.col);
  }
  col->set(cell.row);
  cell.recalc.in_reach = true;
  members_.push_back({position, &cell});

  const cell_address at = cell.address();
  // The first member starts the bounds afresh, which is why `clear` can leave the old ones in
  // place.
  bounds_ =
      members_.size() == 1
          ? packed_range{at, at, 0}
          : packed_range{
                {std::min(bounds_.first_row(), at.row), std::min(bounds_.first_col(), at.col)},
                {std::max(bounds_.last_row(), at.row), std::max(bounds_.last_col(), at.col)},
                0};
  // The formula has been taken in even when this gives false.
  return !acts_beyond_itself(*cell.formula);
}

const change_reach::column* change_reach::column_at(int col) const {
  return col < std::ssize(columns_) ? columns_[col].get() : nullptr;
}

bool change_reach::has_in(int col, int first_row, int last_row) const {
  const column* cells = column_at(col);
  return cells != nullptr && cells->first_from(first_row, last_row) >= 0;
}

bool change_reach::meets(packed_range block) const {
  if (members_.empty() || !range_overlaps(block, bounds_)) return false;
  const int last_col = std::min(block.last_col(), bounds_.last_col());
  for (int col = std::max(block.first_col(), bounds_.first_col()); col <= last_col; ++col) {
    if (has_in(col, block.first_row(), block.last_row())) return true;
  }
  return false;
}

bool change_reach::reached_by(const formula_rec& formula) const {
  if (members_.empty()) return false;
  return std::ranges::any_of(formula.nodes, [&](const expr_node& node) {
    return node.is_reference() && meets(node_range(node));
  });
}

packed_range change_reach::block_of(const formula_rec& formula) {
  int first_row = max_row + 1;
  int first_col = max_col + 1;
  int last_row = -1;
  int last_col = -1;
  for (const expr_node& node : formula.nodes) {
    if (!node.is_reference()) continue;
    const packed_range range = node_range(node);
    first_row = std::min(first_row, range.first_row());
    first_col = std::min(first_col, range.first_col());
    last_row = std::max(last_row, range.last_row());
    last_col = std::max(last_col, range.last_col());
  }
  if (last_row < 0) return {};
  return packed_range{{first_row, first_col}, {last_row, last_col}, 0};
}

cell_rec* change_reach::next(const cell_grid& grid, packed_range column, cell_address from) const {
  const change_reach::column* cells = column_at(column.first_col());
  if (cells == nullptr) return nullptr;
  for (int row = from.row; (row = cells->first_from(row, column.last_row())) >= 0; ++row) {
    // A bit stays set when its formula is replaced, so the cell is looked up again and its own
    // flag decides.
    cell_rec* cell = grid.find({row, column.first_col()});
    // Evaluation may have replaced a formula taken in.
    if (cell != nullptr && cell->recalc.in_reach) return cell;
  }
  return nullptr;
}

std::vector<cell_rec*> change_reach::in_pool_order() const {
  // Members are kept in the order they were added, which differs from the pool's when a later
  // round takes in an earlier position.
  std::vector<member> sorted = members_;
  std::ranges::sort(sorted, {}, &member::position);
  std::vector<cell_rec*> cells;
  cells.reserve(sorted.size());
  for (const member& item : sorted) cells.push_back(item.cell);
  return cells;
}

void change_reach::clear() {
  // The flags are reset through the member list, so this comes before the list is emptied.
  for (const member& item : members_) item.cell->recalc.in_reach = false;
  members_.clear();
  for (const int col : used_columns_) columns_[col].reset();
  used_columns_.clear();
}

}  // namespace norvu::inline engine
