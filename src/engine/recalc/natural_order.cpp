// Computes a formula after its precedents. Chains can be as long as the sheet is large, so the
// path is kept on the heap.

#include <algorithm>
#include <vector>

#include "engine/recalc/change_reach.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// Shorter stretches of a column are searched again rather than remembered.
constexpr int worth_settling = 32;

/// A formula on the path, and how far the search of its precedents has come: to the address `at`
/// in the range of the node before `next_node`.
struct visit {
  explicit visit(cell_rec& entered) : cell{&entered}, needed{entered.recalc.enter()} {}

  cell_rec* cell;
  packed_range range = {};
  cell_address at = {0, max_col + 1};
  /// The newest stamp met in the current column, and the pass in which its search began.
  std::uint32_t newest = 0;
  std::uint32_t pass = 0;
  node_index next_node = 0;
  bool needed;
  /// The search has paused for the formula at `at`.
  bool waiting = false;
};

/// Searches the precedents among all the formulas of the sheet, or among those of a change's
/// reach alone when it is given.
class natural_order {
 public:
  natural_order(sheet_id sheet, const change_reach* reach)
      : sheet_{sheet}, rec_{sheet_get(sheet)}, reach_{reach} {}

  void compute(cell_rec& cell) {
    visit current{cell};
    std::vector<visit> path;
    while (true) {
      if (cell_rec* precedent = next_stale_precedent(current)) {
        path.push_back(current);
        current = visit{*precedent};
        continue;
      }
      finish(current);
      if (path.empty()) return;
      current = path.back();
      path.pop_back();
    }
  }

 private:
  cell_rec* next_stale_precedent(visit& current) {
    // The formula waited for may have spilled over this cell, or over itself.
    if (!current.cell->in_table) return nullptr;
    if (std::exchange(current.waiting, false) && !holds_formula(current.at)) current.needed = true;

    do {
      for (; current.at.col <= current.range.last_col();
           enter_column(current, current.at.col + 1)) {
        if (cell_rec* stale = search_column(current)) return stale;
      }
    } while (enter_next_reference(current));
    return nullptr;
  }

  bool holds_formula(cell_address at) const {
    const cell_rec* cell = rec_.grid.find(at);
    return cell != nullptr && cell->kind == cell_kind::formula;
  }

  bool enter_next_reference(visit& current) const {
    const formula_rec& formula = *current.cell->formula;
    while (current.next_node < static_cast<node_index>(formula.nodes.size())) {
      const node_index index = current.next_node++;
      const expr_node& node = formula[index];
      if (!node.is_reference() || formula.in_constraint(index)) continue;
      current.range = node_range(node);
      enter_column(current, current.range.first_col());
      if (current.at.col <= current.range.last_col()) return true;
    }
    return false;
  }

  /// Goes to the first column from `col` on that has formulas in the range's rows, and below its
  /// settled rows.
  void enter_column(visit& current, int col) const {
    const packed_range range = current.range;
    while (col <= range.last_col() && !has_formulas_in(col, range.first_row(), range.last_row())) {
      ++col;
    }
    current.at = {range.first_row(), col};
    current.newest = 0;
    current.pass = rec_.recalc.passes;

    if (reach_ != nullptr || static_cast<std::size_t>(col) >= rec_.recalc.settled.size()) return;
    const settled_rows& settled = rec_.recalc.settled[col];
    if (settled.first_row == range.first_row() && settled.last_row <= range.last_row() &&
        settled.last_row < rec_.grid.first_changed_row(col, settled.stamp)) {
      current.at.row = settled.last_row + 1;
      current.newest = settled.newest_generation;
    }
  }

  cell_rec* search_column(visit& current) {
    const int col = current.at.col;
    const packed_range column{{current.range.first_row(), col}, {current.range.last_row(), col}, 0};
    while (cell_rec* precedent = next_formula(column, current.at)) {
      current.at.row = precedent->row;
      if (precedent->recalc.state == freshness::stale) {
        current.waiting = true;
        return precedent;
      }
      if (precedent->recalc.state == freshness::computing) {
        current.cell->recalc.cycle = true;
        rec_.recalc.generations_ordered = false;
      }
      current.newest = std::max(current.newest, precedent->generation);
      ++current.at.row;
    }

    if (current.cell->generation < current.newest) current.needed = true;
    if (reach_ == nullptr && column.rows() >= worth_settling) settle(current, column);
    return nullptr;
  }

  bool has_formulas_in(int col, int first_row, int last_row) const {
    return reach_ != nullptr ? reach_->has_in(col, first_row, last_row)
                             : rec_.grid.has_formulas_in(col, first_row, last_row);
  }

  cell_rec* next_formula(packed_range column, cell_address from) const {
    return reach_ != nullptr ? reach_->next(rec_.grid, column, from)
                             : rec_.grid.next(column, from, pool_mask::formulas);
  }

  void settle(const visit& current, packed_range column) {
    if (current.cell->recalc.cycle || current.pass != rec_.recalc.passes) return;
    auto& settled = rec_.recalc.settled;
    const int col = column.first_col();
    if (static_cast<std::size_t>(col) >= settled.size()) settled.resize(col + 1);
    settled[col] = {column.first_row(), column.last_row(), current.newest, rec_.grid.stamp(col)};
  }

  void finish(const visit& current) {
    cell_rec& cell = *current.cell;
    if (current.needed && cell.in_table) {
      recalc_cell(sheet_, cell);
      cell.recalc.computed();
      cell.generation = rec_.recalc.generation;
    }
    cell.recalc.leave();
  }

  sheet_id sheet_;
  sheet_rec& rec_;
  const change_reach* reach_;
};

}  // namespace

void recalc_cell_natural(sheet_id sheet, cell_rec& cell) {
  if (!cell.stale()) return;
  const cell_pools_lock lock{sheet};
  natural_order{sheet, nullptr}.compute(cell);
}

void recalc_cell_within_reach(sheet_id sheet, cell_rec& cell, const change_reach& reach) {
  if (!cell.stale()) return;
  const cell_pools_lock lock{sheet};
  natural_order{sheet, &reach}.compute(cell);
}

}  // namespace norvu::inline engine
