#include "engine/edit/find.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/edit/cell_matcher.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// Visits the cells of a range in the order of a search, and none of the empty places between
/// them. Each column that holds a cell keeps the next of its cells that the search will reach, and
/// the earliest of those comes next.
class search_order {
 public:
  search_order(sheet_id sheet, packed_range range, const find_state& state)
      : grid_{sheet_grid(sheet)},
        range_{range},
        by_column_{state.by_column},
        direction_{state.backward ? -1 : 1} {
    for (int col = range.first_col(); col <= range.last_col(); ++col) {
      if (grid_.count(sheet_axis::column, col) > 0) columns_.push_back(col);
    }
  }

  /// Starts at the first cell that comes after the address, or at it when `inclusive`.
  void seek(cell_address from, bool inclusive) {
    heads_.clear();
    for (const int col : columns_) {
      const bool ahead = (col - from.col) * direction_ > 0;
      int row = from.row + (ahead || (col == from.col && inclusive) ? 0 : direction_);
      if (by_column_ && col != from.col) {
        if (!ahead) continue;
        row = direction_ > 0 ? range_.first_row() : range_.last_row();
      }
      push({row, col});
    }
  }

  /// Starts at the range's first corner, or for a backward search at its last.
  void seek_corner() { seek(direction_ > 0 ? range_.first() : range_.last(), true); }

  std::optional<cell_address> next() {
    if (heads_.empty()) return std::nullopt;
    const cell_address at = address_of(heads_.front());
    if (const std::optional<cell_address> below = next_in_column({at.row + direction_, at.col})) {
      replace_first(key_of(*below));
    } else {
      std::pop_heap(heads_.begin(), heads_.end(), std::greater{});
      heads_.pop_back();
    }
    return at;
  }

  /// Whether the search reaches `a` before `b`.
  bool precedes(cell_address a, cell_address b) const { return key_of(a) < key_of(b); }

 private:
  /// The column's first cell from the address on, in the direction of the search.
  std::optional<cell_address> next_in_column(cell_address from) const {
    if (from.row < range_.first_row() || from.row > range_.last_row()) return std::nullopt;
    const cell_rec* cell = grid_.find(from);
    if (cell == nullptr || !pools_meet(pool_mask::contents, pool_of(cell->kind))) {
      // Not the next row, as in a full column: a search along the column.
      const packed_range column{{range_.first_row(), from.col}, {range_.last_row(), from.col}, 0};
      cell = direction_ > 0 ? grid_.next(column, from, pool_mask::contents)
                            : grid_.previous(column, from, pool_mask::contents);
    }
    if (cell == nullptr) return std::nullopt;
    return cell->address();
  }

  void push(cell_address from) {
    if (const std::optional<cell_address> found = next_in_column(from)) {
      heads_.push_back(key_of(*found));
      std::push_heap(heads_.begin(), heads_.end(), std::greater{});
    }
  }

  /// Puts the key in place of the least one, in one pass down the heap.
  void replace_first(std::int64_t key) {
    const std::size_t size = heads_.size();
    std::size_t hole = 0;
    for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
      if (child + 1 < size && heads_[child + 1] < heads_[child]) ++child;
      if (key <= heads_[child]) break;
      heads_[hole] = heads_[child];
      hole = child;
    }
    heads_[hole] = key;
  }

  /// Ascends in the order of the search.
  std::int64_t key_of(cell_address at) const {
    const std::int64_t outer = by_column_ ? at.col : at.row;
    const std::int64_t inner = by_column_ ? at.row : at.col;
    return direction_ * (outer * key_span + inner);
  }

  cell_address address_of(std::int64_t key) const {
    const std::int64_t place = key * direction_;
    const auto outer = static_cast<int>(place / key_span);
    const auto inner = static_cast<int>(place % key_span);
    return by_column_ ? cell_address{inner, outer} : cell_address{outer, inner};
  }

  static constexpr std::int64_t key_span = max_row + 1;

  const cell_grid& grid_;
  packed_range range_;
  bool by_column_;
  int direction_;
  std::vector<int> columns_;
  /// A min-heap of the next cell of each column, by `key_of`.
  std::vector<std::int64_t> heads_;
};

bool is_searchable(sheet_id sheet, const cell_rec* cell) {
  if (cell == nullptr || !cell->has_content()) return false;
  const cell_format own = cell->attrs.format();
  return (own != cell_format::sheet_default ? own : sheet_get_cell_defaults(sheet).format) !=
         cell_format::hidden;
}

/// From the cell after the current one to the end, then, but for a search that stops there, from
/// the first corner round to the current cell itself.
bool search(sheet_id sheet, packed_range range, const cell_matcher& matcher, find_state& state) {
  const cell_pools_lock lock{sheet};
  search_order order{sheet, range, state};
  const bool resumed = range.contains(state.current);
  const cell_address current = state.current;
  if (resumed) {
    order.seek(current, false);
  } else {
    order.seek_corner();
  }
  bool wrapped = false;
  for (;;) {
    std::optional<cell_address> at = order.next();
    if (!at) {
      if (wrapped || !resumed || state.stop_at_end) return false;
      wrapped = true;
      order.seek_corner();
      continue;
    }
    if (wrapped && order.precedes(current, *at)) return false;

    cell_rec* cell = cell_lookup(sheet, *at);
    if (!is_searchable(sheet, cell)) continue;
    const condition_result result = matcher.test(*cell);
    if (!result.holds && !result.error) continue;
    state.current = *at;
    if (!result.holds) state.error = result.error;
    return result.holds;
  }
}

}  // namespace

bool find_next(sheet_id sheet, find_state& state) {
  state.error.reset();
  const cell_matcher matcher{
      sheet,
      state.mode,
      state.pattern,
      state.condition_strings,
      state.ignore_case ? case_order::ignored : case_order::byte_order,
      state.ignore_accents ? accent_order::ignored : accent_order::byte_order};
  if (!matcher.usable()) {
    state.error =
        state.mode == match_mode::pattern ? message::regex_error : message::bad_search_condition;
    return false;
  }
  const std::optional<packed_range> range = range_clip_to_used(sheet, state.range);
  return range && search(sheet, *range, matcher, state);
}

void edit_record_deleter::operator()(find_state* find) const {
  std::default_delete<find_state>{}(find);
}

find_state* find_state_get(sheet_id sheet) {
  return sheet_get(sheet).find.get();
}

find_state& find_state_reset(sheet_id sheet) {
  auto& state = sheet_get(sheet).find;
  if (state == nullptr) state.reset(std::make_unique<find_state>().release());
  return *state = {};
}

}  // namespace norvu::inline engine
