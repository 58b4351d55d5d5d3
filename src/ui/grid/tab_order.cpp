#include "ui/grid/tab_order.h"

#include <vector>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// Searches blocks in reading order. Protection can differ only across the edge of a cell or of a
/// range that was given a protection, so one address stands for all those up to the next edges.
class unprotected_search {
 public:
  unprotected_search(sheet_id sheet, packed_range area, direction way)
      : sheet_{sheet}, area_{area}, step_{static_cast<int>(way)} {
    for (const attr_node& node : attr_list_nodes(sheet, attr_kind::protection)) {
      add_edges(node.range.first(), node.range.last());
    }
    for (const cell_rec& cell : cell_iter_range(sheet, area, pool_mask::all_but_aliases)) {
      add_edges(cell.address(), cell.address());
    }
  }

  /// Searches what the area has of the block from the corner `start` to the corner `end`.
  std::optional<cell_address> find(cell_address start, cell_address end) const {
    if (!start.on_sheet()) return std::nullopt;
    const auto block = range_intersect(range_make(start, end), area_);
    if (!block) return std::nullopt;

    const cell_address origin = step_ > 0 ? block->first() : block->last();
    for (cell_address at = origin; block->contains(at);
         at = {next(row_edges_, at.row), origin.col}) {
      for (; block->contains(at); at.col = next(col_edges_, at.col)) {
        if (!cell_protection_at(sheet_, at)) return at;
      }
    }
    return std::nullopt;
  }

 private:
  void add_edges(cell_address first, cell_address last) {
    row_edges_[first.row] = row_edges_[last.row + 1] = true;
    col_edges_[first.col] = col_edges_[last.col + 1] = true;
  }

  /// The first line past the next edge; the sheet's own ends are edges.
  int next(const std::vector<bool>& edges, int line) const {
    while (!edges[std::max(line, line + step_)]) line += step_;
    return line + step_;
  }

  static std::vector<bool> sheet_ends(sheet_axis axis) {
    std::vector<bool> edges(axis_max(axis) + 2);
    edges[axis_min(axis)] = edges.back() = true;
    return edges;
  }

  sheet_id sheet_;
  packed_range area_;
  int step_;
  /// Whether an edge runs before the line of that index.
  std::vector<bool> row_edges_ = sheet_ends(sheet_axis::row);
  std::vector<bool> col_edges_ = sheet_ends(sheet_axis::column);
};

packed_range walk_area(sheet_id sheet) {
  const bool locked_by_default =
      sheet_get_cell_defaults(sheet).protection >= cell_protection::locked;
  return locked_by_default ? sheet_get_unprotected_extent(sheet).value_or(whole_sheet)
                           : whole_sheet;
}

cell_address walk_start(direction way) {
  return way == direction::forward ? whole_sheet.first() : whole_sheet.last();
}

cell_address walk_finish(direction way) {
  return way == direction::forward ? whole_sheet.last() : whole_sheet.first();
}

}  // namespace

std::optional<cell_address> next_unprotected_cell(sheet_id sheet, cell_address from,
                                                  direction way) {
  const unprotected_search search{sheet, walk_area(sheet), way};
  const int step = static_cast<int>(way);
  const cell_address start = walk_start(way);
  const cell_address finish = walk_finish(way);

  auto found = search.find({from.row, from.col + step}, {from.row, finish.col});
  if (!found) found = search.find({from.row + step, start.col}, finish);
  if (!found) found = search.find(start, {from.row, finish.col});
  return found != from ? found : std::nullopt;
}

void tab_move(sheet_window& window, direction way) {
  pane& view = *window.current_pane;
  const cell_address from = view.cursor;
  if (sheet_get_protection(window.sheet)) {
    if (const auto next = next_unprotected_cell(window.sheet, from, way))
      pane_goto_cell(view, *next);
  } else if (from == walk_finish(way)) {
    pane_goto_cell(view, walk_start(way));
  } else if (from.col == walk_finish(way).col) {
    pane_goto_cell(view, {from.row + static_cast<int>(way), walk_start(way).col});
  } else {
    cursor_step(view, sheet_axis::column, way);
  }
}

}  // namespace norvu::inline ui
