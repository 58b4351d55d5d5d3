/*
 * Rewrites the range texts of datasets when a block of cells moves, and logs each rewrite so that
 * it can be taken back. It also lists the cells of a range for charts.
 */
#include "engine/graphs/graph_ranges.h"

#include <algorithm>

#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"

namespace norvu::inline engine {

std::vector<graph_range_change> graph_move_ranges(sheet_id sheet, packed_range moved,
                                                  int row_offset, int col_offset) {
  std::vector<graph_range_change> changes;
  for (int number = 1; number <= graph_slot_count; ++number) {
    graph_def* graph = graph_lookup(sheet, number);
    for (int dataset = 0; graph && dataset < graph_dataset_count; ++dataset) {
      for (const graph_range_member member : graph_dataset_ranges) {
        std::string& text = graph->datasets[dataset].*member;
        const auto range = range_parse(text);
        // Text that does not parse as a range, such as a range name, stays as it is.
        if (!range) continue;
        // Each corner moves on its own, so one may pass the other: if the first of rows 1 to 5
        // moves down by 10, the corners are 11 and 5 and need sorting again.
        const std::string after = range_to_text(
            range_normalize(range_move_corners(*range, moved, {row_offset, col_offset})));
        if (after == text) continue;
        // The log entry copies the old text, so it must be made before the overwrite.
        changes.push_back({number, dataset, member, text, after});
        text = after;
      }
    }
  }
  return changes;
}

void graph_restore_ranges(sheet_id sheet, const std::vector<graph_range_change>& changes) {
  std::for_each(changes.rbegin(), changes.rend(), [sheet](const graph_range_change& change) {
    graph_def* graph = graph_lookup(sheet, change.graph);
    // The graph may have been deleted since the move.
    if (!graph) return;
    std::string& text = graph->datasets[change.dataset].*change.range;
    if (text == change.after) text = change.before;
  });
}

std::vector<cell_address> range_cells_by_rows(sheet_id sheet, packed_range range, pool_mask pools) {
  std::vector<cell_address> addresses;
  for (const cell_rec& cell : cell_iter_range(sheet, range, pools)) {
    addresses.push_back(cell.address());
  }
  // Only rows are compared; stability keeps the cells of one row in the order of the walk.
  std::stable_sort(addresses.begin(), addresses.end(),
                   [](cell_address a, cell_address b) { return a.row < b.row; });
  return addresses;
}

}  // namespace norvu::inline engine
