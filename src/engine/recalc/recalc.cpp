#include "engine/recalc/recalc.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphs/graph_ranges.h"
#include "engine/ports/function_port.h"
#include "engine/ports/view_port.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"

namespace {

/// Whether lying in a changed range is enough to make a formula dirty.
enum class changed_cells { recompute, up_to_date };

/// Tells which formulas the noted changes touch directly.
class change_test {
 public:
  change_test(const recalc_rec& recalc, changed_cells own) : recalc_{recalc}, own_{own} {
    recalc.changes.for_each_overlapping(
        whole_sheet, [&](packed_range range, std::monostate) { ranges_.push_back(range); });
  }

  bool dirties(const cell_rec& cell) const {
    if (ranges_.empty()) return true;
    if (own_ == changed_cells::recompute && meets({cell.address(), cell.address(), 0})) return true;
    return std::ranges::any_of(cell.formula->nodes, [&](const expr_node& node) {
      return node.is_reference() && meets(node.is_address() ? node.range : node_range(node));
    });
  }

 private:
  static constexpr std::size_t worth_an_index = 16;

  bool meets(packed_range range) const {
    if (ranges_.size() >= worth_an_index) return recalc_.changes.any_overlapping(range);
    for (const packed_range changed : ranges_) {
      if (range_overlaps(changed, range)) return true;
    }
    return false;
  }

  const recalc_rec& recalc_;
  changed_cells own_;
  std::vector<packed_range> ranges_;
};

/// Makes every formula stale; true when one became dirty.
bool begin_pass(sheet_id sheet, changed_cells own) {
  recalc_rec& recalc = sheet_get(sheet).recalc;
  recalc.settled.clear();
  ++recalc.passes;

  const change_test changes{recalc, own};
  bool any_dirty = false;
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    // A cell on the path is waiting for the host that asked for this very pass.
    if (!cell.in_table || cell.on_path) continue;
    cell.evaluated = cell.changed = cell.cycle = false;
    if (changes.dirties(cell)) any_dirty = cell.dirty = true;
  }
  return any_dirty;
}

void compute_dirty(sheet_id sheet) {
  ++sheet_get(sheet).recalc.generation;
  if (recalc_get_method(sheet) == recalc_method::as_needed) {
    sheet_view().repaint_changed(sheet);
    return;
  }
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    if (cell.in_table && !cell.evaluated) recalc_cell_natural(sheet, cell);
  }
}

void announce_violations(sheet_id sheet, int count) {
  if (count == 0) {
    sheet_view().show_message(sheet, "");
    return;
  }
  recalc_claim_status(sheet);
  sheet_view().show_message(sheet, count == 1
                                       ? "There is 1 constraint violation!"
                                       : fmt::format("There are {} constraint violations!", count));
}

/// Returns whether constraints are checked and all hold.
bool recalc_pass(sheet_id sheet, changed_cells own) {
  if (begin_pass(sheet, own)) compute_dirty(sheet);
  if (!sheet_get_constraint_check(sheet)) return false;
  const int violations = recalc_count_violations(sheet);
  announce_violations(sheet, violations);
  return violations == 0;
}

void recalculate(sheet_id sheet, changed_cells own, bool forced) {
  const cell_pools_lock lock{sheet};
  recalc_rec& recalc = sheet_get(sheet).recalc;
  const scoped_value state{recalc.state, {.running = true, .forced = forced}};
  const bool full = recalc.changes.empty();
  if (full) function_port::get().full_recalc_begins(sheet);

  const int passes = std::max(sheet_get_iteration_limit(sheet), 1);
  for (int pass = 0; pass < passes; ++pass) {
    recalc.state.later_pass = pass > 0;
    if (recalc_pass(sheet, own)) break;
  }

  graph_redraw_live_all(sheet);
  if (full) function_port::get().full_recalc_ends(sheet);
  recalc.changes.clear();
  if (std::exchange(recalc.status_open, true)) sheet_view().show_message(sheet, "");
}

bool recalculate_by_mode(sheet_id sheet, changed_cells own) {
  if (sheet_get_recalc_mode(sheet) == recalc_mode::manual) {
    recalc_clear_changes(sheet);
    return false;
  }
  recalculate(sheet, own, false);
  return true;
}

}  // namespace

void recalc_note_change(sheet_id sheet, packed_range range) {
  if (!range.valid()) return;
  range = range_normalize(range);
  auto& changes = sheet_get(sheet).recalc.changes;
  changes.erase_inside(range);
  changes.insert(range, {});
}

void recalc_clear_changes(sheet_id sheet) {
  sheet_get(sheet).recalc.changes.clear();
}

bool recalc_has_changes(sheet_id sheet) {
  return !sheet_get(sheet).recalc.changes.empty();
}

bool recalc_range_changed(sheet_id sheet, packed_range range) {
  return sheet_get(sheet).recalc.changes.any_overlapping(range);
}

bool recalc_sheet(sheet_id sheet) {
  return recalculate_by_mode(sheet, changed_cells::recompute);
}

void recalc_force(sheet_id sheet) {
  recalculate(sheet, changed_cells::recompute, true);
}

void recalc_dependents(sheet_id sheet) {
  recalculate_by_mode(sheet, changed_cells::up_to_date);
}

recalc_state recalc_get_state(sheet_id sheet) {
  return sheet_get(sheet).recalc.state;
}

void recalc_rearm_status(sheet_id sheet) {
  sheet_get(sheet).recalc.status_open = true;
}

bool recalc_claim_status(sheet_id sheet) {
  return std::exchange(sheet_get(sheet).recalc.status_open, false);
}
