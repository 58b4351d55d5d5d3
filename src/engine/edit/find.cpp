#include "engine/edit/find.h"

#include <algorithm>
#include <vector>

#include "engine/edit/cell_matcher.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// Visits the addresses of a range in the order of a search, leaving out the rows and columns
/// that hold no cell.
class search_order {
 public:
  search_order(sheet_id sheet, packed_range range, const find_state& state)
      : outer_axis_{state.by_column ? sheet_axis::column : sheet_axis::row},
        direction_{state.backward ? -1 : 1},
        outer_{occupied_lines(sheet, range, outer_axis_)},
        inner_{occupied_lines(sheet, range, axis_across(outer_axis_))} {}

  int size() const { return static_cast<int>(outer_.size() * inner_.size()); }

  cell_address operator[](int position) const {
    cell_address at;
    at.along(outer_axis_) = outer_[position / inner_.size()];
    at.along(axis_across(outer_axis_)) = inner_[position % inner_.size()];
    return at;
  }

  /// The first position beyond the address, which may be `size()`.
  int after(cell_address at) const {
    const auto precedes = [this](int a, int b) { return a * direction_ < b * direction_; };
    const auto line =
        std::lower_bound(outer_.begin(), outer_.end(), at.along(outer_axis_), precedes);
    auto position = (line - outer_.begin()) * std::ssize(inner_);
    if (line != outer_.end() && *line == at.along(outer_axis_)) {
      const int across = at.along(axis_across(outer_axis_));
      position += std::upper_bound(inner_.begin(), inner_.end(), across, precedes) - inner_.begin();
    }
    return static_cast<int>(position);
  }

 private:
  std::vector<int> occupied_lines(sheet_id sheet, packed_range range, sheet_axis axis) const {
    const cell_grid& grid = sheet_grid(sheet);
    std::vector<int> lines;
    for (int line = range.first().along(axis); line <= range.last().along(axis); ++line) {
      if (grid.count(axis, line) > 0) lines.push_back(line);
    }
    if (direction_ < 0) std::reverse(lines.begin(), lines.end());
    return lines;
  }

  sheet_axis outer_axis_;
  int direction_;
  std::vector<int> outer_;
  std::vector<int> inner_;
};

bool is_searchable(sheet_id sheet, const cell_rec* cell) {
  if (cell == nullptr || !cell->has_content()) return false;
  const cell_format own = cell->attrs.format();
  return (own != cell_format::sheet_default ? own : sheet_get_cell_defaults(sheet).format) !=
         cell_format::hidden;
}

bool search(sheet_id sheet, packed_range range, const cell_matcher& matcher, find_state& state) {
  const cell_pools_lock lock{sheet};
  const search_order order{sheet, range, state};
  const int start = range.contains(state.current) ? order.after(state.current) : 0;
  const int end = state.stop_at_end ? order.size() : start + order.size();
  for (int position = start; position < end; ++position) {
    const cell_address at = order[position % order.size()];
    cell_rec* cell = cell_lookup(sheet, at);
    if (!is_searchable(sheet, cell)) continue;

    const condition_result result = matcher.test(*cell);
    if (!result.holds && !result.error) continue;
    state.current = at;
    if (!result.holds) state.error = result.error;
    return result.holds;
  }
  return false;
}

}  // namespace

bool find_next(sheet_id sheet, find_state& state) {
  state.error.reset();
  const cell_matcher matcher{
      sheet, state.mode, state.pattern,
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

find_state* find_state_get(sheet_id sheet) {
  return sheet_get(sheet).find.get();
}

find_state& find_state_reset(sheet_id sheet) {
  std::unique_ptr<find_state>& state = sheet_get(sheet).find;
  if (state == nullptr) state = std::make_unique<find_state>();
  return *state = {};
}

}  // namespace norvu::inline engine
