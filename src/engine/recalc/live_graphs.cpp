/*
 * Decides which live graphs have changed data and asks the view to redraw those. For each graph
 * number, the ranges of its datasets are tested one dataset at a time, and stale formulas in them
 * are computed on the way. Computing can run a host, so each function holds the pools lock and
 * graphs are looked up by number again.
 */
#include "engine/recalc/live_graphs.h"

#include <vector>

#include "engine/graphs/graph_ranges.h"
#include "engine/graphs/graph_table.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

/// The cells that a dataset of a live graph names. They are taken out of the record because
/// computing a cell can wait for a host, which may delete the graph.
std::vector<packed_range> live_ranges(sheet_id sheet, int number, int dataset) {
  std::vector<packed_range> ranges;
  const graph_def* graph = graph_lookup(sheet, number);
  if (!graph || !graph->live_redraw) return ranges;
  for (const graph_range_member member : graph_dataset_ranges) {
    const auto range = range_parse_or_name(sheet, graph->datasets[dataset].*member);
    if (range) ranges.push_back(*range);
  }
  return ranges;
}

}  // namespace

bool range_data_changed(sheet_id sheet, packed_range range) {
  const cell_pools_lock lock{sheet};
  bool changed = recalc_range_changed(sheet, range);
  // The walk gives addresses, and each cell is looked up when its turn comes, since computing an
  // earlier one may have altered it.
  for (const cell_address at : range_cells_by_rows(sheet, range, pool_mask::formulas)) {
    cell_rec* cell = cell_lookup(sheet, at);
    if (!cell || cell->kind != cell_kind::formula) continue;
    if (!cell->recalc.changed && cell->stale()) recalc_cell_natural(sheet, *cell);
    // There is no early exit, so later stale formulas in the range are still brought up to date.
    changed |= cell->recalc.changed;
  }
  return changed;
}

bool graph_live_changed(sheet_id sheet, int number) {
  const cell_pools_lock lock{sheet};
  const graph_def* graph = graph_lookup(sheet, number);
  if (!graph || !graph->live_redraw) return false;

  bool changed = false;
  // Stops after the first dataset with a change, though all ranges of that dataset are gone
  // through.
  for (int dataset = 0; dataset < graph_dataset_count && !changed; ++dataset) {
    for (const packed_range range : live_ranges(sheet, number, dataset)) {
      changed |= range_data_changed(sheet, range);
    }
  }
  return changed;
}

void graph_redraw_live_all(sheet_id sheet) {
  const cell_pools_lock lock{sheet};
  const auto redraw_if_changed = [&](int number) {
    if (graph_live_changed(sheet, number)) sheet_view().graph_changed(sheet, number);
  };
  for (int number = 1; number <= graph_slot_count; ++number) redraw_if_changed(number);
  for (int number = -1; number >= -graph_temp_count; --number) redraw_if_changed(number);
}

}  // namespace norvu::inline engine
