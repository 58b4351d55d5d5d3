/*
 * Finds a sheet's cells by address and walks them column by column in either direction. Each
 * column has pages of cell pointers with bit masks of the occupied rows and the formula rows, so a
 * walk jumps over gaps without looking at each pointer. `link` and `unlink` keep masks, counts and
 * the used range in step, and then note the change. A caller that took a `stamp` of a line can
 * later ask `first_changed` for the first place on it that changed since.
 */
#include "engine/sheet/cell_grid.h"

#include <algorithm>
#include <bit>

#include "engine/sheet/formula_prefetch.h"

namespace norvu::inline engine {

namespace {

/// Shared by all sheets, so that a stamp of one never passes for a stamp of its successor.
std::uint64_t change_clock = 0;

// The clock advances with stamps and new grids, not with changes, so changes between two ticks
// share one time.
change_stamp now() {
  return change_stamp{change_clock};
}

change_stamp tick() {
  return change_stamp{++change_clock};
}

/// How many rows apart the steps of a column's prefetch lie.
constexpr int prefetch_lead = 4;

// One bit per row of a page. The scans below rely on a page having exactly as many rows as the
// mask has bits, 64.
constexpr std::uint64_t row_bit(int row) {
  return std::uint64_t{1} << row % cell_grid::page_rows;
}

}  // namespace

// A stamp older than this tick was not taken from this grid, and `first_changed` recognises it by
// that.
cell_grid::cell_grid() : created_{tick()} {}

cell_rec* cell_grid::next(packed_range range, cell_address from, pool_mask pools) const {
  // Columns beyond the vector have never been used, so the walk ends with the vector at the
  // latest.
  const int last_col = std::min(range.last_col(), static_cast<int>(columns_.size()) - 1);
  for (; from.col <= last_col; ++from.col, from.row = range.first_row()) {
    cell_rec* found = next_in_column(columns_[from.col], from.row, range.last_row(), pools);
    if (found != nullptr) return found;
  }
  return nullptr;
}

cell_rec* cell_grid::next_in_column(const column& cells, int row, int last_row,
                                    pool_mask pools) const {
  // The formula mask serves only a request for formulas alone; a mixed request scans all occupied
  // rows and filters by kind.
  const bool formulas_only = pools == pool_mask::formulas;
  if ((formulas_only ? cells.formulas : cells.cells) == 0) return nullptr;

  const int last_page = std::min(last_row / page_rows, static_cast<int>(cells.pages.size()) - 1);
  // Keeps the bits from `row` on, in the first page only: row 70 is bit 6 of page 1, so bits 6 to
  // 63 stay. Later pages are scanned whole.
  std::uint64_t wanted = ~(row_bit(row) - 1);
  for (int index = row / page_rows; index <= last_page; ++index, wanted = ~std::uint64_t{0}) {
    const page* rows = cells.pages[index].get();
    if (rows == nullptr) continue;
    for (auto bits = (formulas_only ? rows->formulas : rows->occupied) & wanted; bits != 0;
         bits &= bits - 1) {
      const int slot = std::countr_zero(bits);
      if (index * page_rows + slot > last_row) return nullptr;
      cell_rec* cell = rows->cells[slot];
      if (formulas_only) {
        // The formulas of a column lie far apart in their pool, and a walk down one, as in
        // natural order, is as much a walk over many formulas as one over the pool.
        prefetch_formulas_ahead([&](int steps) -> const cell_rec* {
          // From slot 10, one step looks at slot 14. The lookahead stops at the end of the page.
          const int index = slot + steps * prefetch_lead;
          return index < page_rows ? rows->cells[index] : nullptr;
        });
      }
      if (pools_meet(pools, pool_of(cell->kind))) return cell;
    }
  }
  return nullptr;
}

cell_rec* cell_grid::previous(packed_range range, cell_address from, pool_mask pools) const {
  // A start to the right of all stored columns moves to the bottom of the last one.
  if (from.col >= std::ssize(columns_))
    from = {range.last_row(), static_cast<int>(columns_.size()) - 1};
  for (; from.col >= range.first_col(); --from.col, from.row = range.last_row()) {
    cell_rec* found = previous_in_column(columns_[from.col], from.row, range.first_row(), pools);
    if (found != nullptr) return found;
  }
  return nullptr;
}

cell_rec* cell_grid::previous_in_column(const column& cells, int row, int first_row,
                                        pool_mask pools) {
  if (cells.cells == 0 || row < first_row) return nullptr;
  int index = std::min(row / page_rows, static_cast<int>(cells.pages.size()) - 1);
  // Keeps the bits up to and including `row`. If the column's pages end before that row, the scan
  // starts in an earlier page, which is wanted whole.
  std::uint64_t wanted = index == row / page_rows ? (row_bit(row) - 1) | row_bit(row) : ~0ULL;
  for (; index >= first_row / page_rows; --index, wanted = ~std::uint64_t{0}) {
    const page* rows = cells.pages[index].get();
    if (rows == nullptr) continue;
    for (auto bits = rows->occupied & wanted; bits != 0;) {
      const int slot = page_rows - 1 - std::countl_zero(bits);
      if (index * page_rows + slot < first_row) return nullptr;
      cell_rec* cell = rows->cells[slot];
      if (pools_meet(pools, pool_of(cell->kind))) return cell;
      bits &= ~(std::uint64_t{1} << slot);
    }
  }
  return nullptr;
}

// The address must be free, as the counts go up without a look at what was there. The kind must be
// set beforehand, because it decides whether the row enters the formula mask.
void cell_grid::link(cell_rec& cell) {
  const cell_address at = cell.address();
  if (cell.col >= columns_.size()) columns_.resize(cell.col + 1);
  if (cell.row >= row_counts_.size()) row_counts_.resize(cell.row + 1);
  column& cells = columns_[at.col];
  const std::size_t index = at.row / page_rows;
  if (index >= cells.pages.size()) cells.pages.resize(index + 1);
  if (!cells.pages[index]) cells.pages[index] = std::make_unique<page>();

  page& rows = *cells.pages[index];
  rows.cells[at.row % page_rows] = &cell;
  rows.occupied |= row_bit(at.row);
  if (cell.kind == cell_kind::formula) {
    rows.formulas |= row_bit(at.row);
    if (cells.formulas++ == 0) {
      cells.first_formula_row = cells.last_formula_row = at.row;
    } else {
      cells.first_formula_row = std::min(cells.first_formula_row, at.row);
      cells.last_formula_row = std::max(cells.last_formula_row, at.row);
    }
  }
  ++cells.cells;
  ++row_counts_[at.row];

  // An emptied grid keeps its old corners, so the first cell starts the range afresh. The corners
  // combine separate extremes: cells B5 and D2 give B2 to D5.
  if (cells_++ == 0) used_first_ = used_last_ = at;
  used_first_ = {std::min(used_first_.row, at.row), std::min(used_first_.col, at.col)};
  used_last_ = {std::max(used_last_.row, at.row), std::max(used_last_.col, at.col)};
  note_change(at);
}

void cell_grid::unlink(const cell_rec& cell) {
  const cell_address at = cell.address();
  column& cells = columns_[at.col];
  auto& rows = cells.pages[at.row / page_rows];
  // The mask tells whether the cell was counted as a formula when it was linked, so the counts
  // stay right even if its kind has changed since.
  const bool formula = (rows->formulas & row_bit(at.row)) != 0;
  rows->cells[at.row % page_rows] = nullptr;
  rows->occupied &= ~row_bit(at.row);
  rows->formulas &= ~row_bit(at.row);
  // The row's bit is already cleared, so the search finds another formula; the count above 0
  // ensures that there is one.
  if (formula && --cells.formulas > 0) {
    if (at.row == cells.first_formula_row)
      cells.first_formula_row = formula_row_from(cells, at.row, 1);
    if (at.row == cells.last_formula_row)
      cells.last_formula_row = formula_row_from(cells, at.row, -1);
  }
  if (rows->occupied == 0) rows.reset();
  --cells.cells;
  --row_counts_[at.row];

  // With no cell left, the shrinking loops would find no line to stop at.
  if (--cells_ > 0) {
    shrink_used_range(sheet_axis::row);
    shrink_used_range(sheet_axis::column);
  }
  note_change(at);
}

/// The nearest row from `row` on, going down (`step` 1) or up (-1), that holds a formula; the
/// column must hold one on that side.
int cell_grid::formula_row_from(const column& cells, int row, int step) {
  // The loop has no bound of its own and relies on a formula being there. Only the starting page
  // is trimmed to the wanted side of `row`.
  for (int index = row / page_rows;; index += step) {
    const page* rows = cells.pages[index].get();
    std::uint64_t bits = rows != nullptr ? rows->formulas : 0;
    if (index == row / page_rows) {
      bits &= step > 0 ? ~(row_bit(row) - 1) : (row_bit(row) - 1) | row_bit(row);
    }
    if (bits != 0) {
      return index * page_rows +
             (step > 0 ? std::countr_zero(bits) : page_rows - 1 - std::countl_zero(bits));
    }
  }
}

void cell_grid::shrink_used_range(sheet_axis axis) {
  while (count(axis, used_first_.along(axis)) == 0) ++used_first_.along(axis);
  while (count(axis, used_last_.along(axis)) == 0) --used_last_.along(axis);
}

// Lines past the end of a vector count as empty.
int cell_grid::count(sheet_axis axis, int index) const {
  const auto at = static_cast<std::size_t>(index);
  if (axis == sheet_axis::row) return at < row_counts_.size() ? row_counts_[at] : 0;
  return at < columns_.size() ? columns_[at].cells : 0;
}

std::optional<packed_range> cell_grid::used_range() const {
  if (cells_ == 0) return std::nullopt;
  return packed_range{used_first_, used_last_, 0};
}

// `line` is a column when `along` is `row`, and a row otherwise. Changes to a line are recorded
// only from its first stamp on. The clock ticks here, so earlier changes are older than the stamp
// and later ones are not.
change_stamp cell_grid::stamp(sheet_axis along, int line) {
  const auto at = static_cast<std::size_t>(line);
  if (along == sheet_axis::row) {
    if (at >= columns_.size()) columns_.resize(at + 1);
    columns_[at].rows.watched = true;
  } else {
    if (at >= row_watches_.size()) row_watches_.resize(at + 1);
    row_watches_[at].watched = true;
  }
  return tick();
}

int cell_grid::first_changed(sheet_axis along, int line, change_stamp since) const {
  const auto at = static_cast<std::size_t>(line);
  const bool rows = along == sheet_axis::row;
  // Without a usable record the whole line counts as changed.
  if (since < created_ || at >= (rows ? columns_.size() : row_watches_.size())) {
    return axis_min(along);
  }
  const auto& changes = rows ? columns_[at].rows.changes : row_watches_[at].changes;
  // Times and places both rise along the list, so the first entry not older than `since` is also
  // the lowest place. If there is none, the result lies one past the end of the axis.
  const auto found = std::ranges::lower_bound(changes, since, {}, &change::when);
  return found != changes.end() ? found->place : axis_max(along) + 1;
}

void cell_grid::note_change(cell_address at) {
  columns_[at.col].rows.note(at.row);
  if (static_cast<std::size_t>(at.row) < row_watches_.size()) row_watches_[at.row].note(at.col);
}

// Drops entries at or beyond the new place, since the newer, lower one answers for them. With row
// 9 and then row 4 noted at time 5, only 4 remains; row 7 at time 6 is appended. A stamp of 5 then
// finds row 4, and a stamp of 6 finds row 7.
void cell_grid::watch::note(int place) {
  if (!watched) return;
  if (!changes.empty() && changes.back().when == now() && changes.back().place <= place) return;
  while (!changes.empty() && changes.back().place >= place) changes.pop_back();
  changes.push_back({now(), place});
}

}  // namespace norvu::inline engine
