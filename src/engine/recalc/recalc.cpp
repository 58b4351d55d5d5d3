#include "engine/recalc/recalc.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/recalc/change_reach.h"
#include "engine/recalc/live_graphs.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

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
      return node.is_reference() && meets(node_range(node));
    });
  }

  /// The same, for a formula whose references all lie in `block`, when it has any.
  bool dirties(const cell_rec& cell, packed_range block) const {
    if (ranges_.empty()) return true;
    if (own_ == changed_cells::recompute && meets({cell.address(), cell.address(), 0})) return true;
    return block.valid() && meets(block) && dirties(cell);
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
    if (!cell.in_table || cell.recalc.state == freshness::computing) continue;
    cell.recalc.begin_pass();
    if (changes.dirties(cell)) any_dirty = cell.recalc.dirty = true;
  }
  return any_dirty;
}

void compute_dirty(sheet_id sheet) {
  ++sheet_get(sheet).recalc.generation;
  if (recalc_get_method(sheet) == recalc_method::as_needed) {
    recalc_shown(sheet);
    return;
  }
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    if (cell.in_table && cell.recalc.state == freshness::stale) recalc_cell_natural(sheet, cell);
  }
}

/// A pass in the foreground that visits only the formulas that its changes reach, leaving every
/// cell as `begin_pass` and `compute_dirty` would. The reach is found by going round the pool
/// until no formula looked at since the last one taken in refers to the reach.
class reach_pass {
 public:
  reach_pass(sheet_id sheet, changed_cells own)
      : sheet_{sheet}, recalc_{sheet_get(sheet).recalc}, changes_{recalc_, own} {}
  reach_pass(const reach_pass&) = delete;
  reach_pass& operator=(const reach_pass&) = delete;
  ~reach_pass() { reach_.clear(); }

  /// False, with no cell computed, when the pass cannot keep to the reach.
  bool run() {
    if (!find()) return false;
    recalc_.settled.clear();
    ++recalc_.passes;
    if (!any_dirty_) {
      // As after `begin_pass` when nothing became dirty: every formula is left stale.
      for (const formula_place& place : formulas_) place.cell->recalc.state = freshness::stale;
      return true;
    }
    ++recalc_.generation;
    for (cell_rec* cell : reach_.in_pool_order()) {
      if (cell->in_table && cell->recalc.state == freshness::stale) {
        recalc_cell_within_reach(sheet_, *cell, reach_);
      }
    }
    return true;
  }

 private:
  /// A formula in the pool's order, with the block that its references span, if any.
  struct formula_place {
    cell_rec* cell;
    packed_range block;
  };

  /// Beyond this share of the formulas, visiting them all costs no more; on a sheet of fewer
  /// formulas than `few`, either way is quick.
  static constexpr std::size_t most_reached_share = 2;
  static constexpr std::size_t few = 1024;
  /// The rounds after the first may look at this many formulas for each one.
  static constexpr std::size_t most_rounds = 3;

  /// Finds the reach and marks its formulas stale; those outside it are left up to date.
  bool find() {
    formulas_.reserve(cell_pool_count(sheet_, pool_mask::formulas));
    for (cell_rec& cell : cell_iter_pool(sheet_, pool_mask::formulas)) {
      if (!cell.in_table) continue;
      // A formula left stale may be older than its precedents; and a host waits for one on the
      // path.
      if (cell.recalc.state != freshness::up_to_date) return false;
      cell.recalc.forget_last_pass();
      const packed_range block = change_reach::block_of(*cell.formula);
      if (changes_.dirties(cell, block)) any_dirty_ = cell.recalc.dirty = true;
      const bool taken = cell.recalc.dirty ||
                         (block.valid() && reach_.meets(block) && reach_.reached_by(*cell.formula));
      if (taken) cell.recalc.state = freshness::stale;
      formulas_.push_back({&cell, block});
      if (taken && !take(cell, formulas_.size() - 1, 1)) return false;
    }

    // Round after round, until every formula has been looked at since the last was taken in.
    std::size_t budget = most_rounds * formulas_.size();
    for (int round = 2; last_round_ == round - 1; ++round) {
      if (formulas_.size() >= few && reach_.size() > formulas_.size() / most_reached_share) {
        return false;
      }
      for (std::size_t at = 0; at < formulas_.size(); ++at) {
        if (last_round_ == round - 1 && at == last_position_) break;
        if (budget-- == 0) return false;
        const formula_place& place = formulas_[at];
        if (!place.block.valid() || !reach_.meets(place.block)) continue;
        cell_rec& cell = *place.cell;
        if (cell.recalc.in_reach || !reach_.reached_by(*cell.formula)) continue;
        cell.recalc.state = freshness::stale;
        if (!take(cell, at, round)) return false;
      }
    }
    return true;
  }

  bool take(cell_rec& cell, std::size_t at, int round) {
    last_round_ = round;
    last_position_ = at;
    return reach_.add(cell, static_cast<std::uint32_t>(at));
  }

  sheet_id sheet_;
  recalc_rec& recalc_;
  const change_test changes_;
  change_reach reach_;
  std::vector<formula_place> formulas_;
  bool any_dirty_ = false;
  /// Where the last formula was taken in.
  int last_round_ = 0;
  std::size_t last_position_ = 0;
};

/// Whether every formula linked with the newest generation since the last pass lies in its
/// changes, so that whatever refers to it becomes dirty.
bool linked_formulas_changed(const recalc_rec& recalc) {
  return std::ranges::all_of(recalc.linked_formulas, [&](cell_address at) {
    return recalc.changes.any_overlapping(range_make_cell(at));
  });
}

/// Makes a pass, keeping to the changes' reach when that gives the same.
void make_pass(sheet_id sheet, changed_cells own, bool nested) {
  recalc_rec& recalc = sheet_get(sheet).recalc;
  const bool may_keep_to_reach = recalc_get_method(sheet) == recalc_method::foreground && !nested &&
                                 recalc.keep_to_reach && recalc.generations_ordered &&
                                 linked_formulas_changed(recalc) && !recalc.changes.empty();
  // Every formula is made stale, and whatever computes one from now on does so in natural order.
  recalc.linked_formulas.clear();
  recalc.generations_ordered = !nested;

  if (may_keep_to_reach && reach_pass{sheet, own}.run()) {
    ++recalc.passes_within_reach;
    return;
  }
  if (begin_pass(sheet, own)) compute_dirty(sheet);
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
bool recalc_pass(sheet_id sheet, changed_cells own, bool nested) {
  make_pass(sheet, own, nested);
  if (!sheet_get_constraint_check(sheet)) return false;
  const int violations = recalc_count_violations(sheet);
  announce_violations(sheet, violations);
  return violations == 0;
}

void recalculate(sheet_id sheet, changed_cells own, bool forced) {
  const cell_pools_lock lock{sheet};
  recalc_rec& recalc = sheet_get(sheet).recalc;
  const bool nested = recalc.state.running;
  const scoped_value state{recalc.state, {.running = true, .forced = forced}};
  const bool full = recalc.changes.empty();
  if (full) function_port::get().full_recalc_begins(sheet);

  const int passes = std::max(sheet_get_iteration_limit(sheet), 1);
  for (int pass = 0; pass < passes; ++pass) {
    recalc.state.later_pass = pass > 0;
    if (recalc_pass(sheet, own, nested)) break;
  }

  graph_redraw_live_all(sheet);
  if (full) function_port::get().full_recalc_ends(sheet);
  recalc.changes.clear();
  if (std::exchange(recalc.status, status_slot::open) == status_slot::open) {
    sheet_view().show_message(sheet, "");
  }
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
  recalc_rec& recalc = sheet_get(sheet).recalc;
  // What refers to a forgotten change is left as it was.
  if (!recalc.changes.empty()) recalc.generations_ordered = false;
  recalc.changes.clear();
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
  // A host that the pass calls back sees an automatic sheet, so that what it recalculates in
  // turn is not refused, which would forget the changes that this pass is working through.
  const auto automatic = recalc_mode_scope(sheet, recalc_mode::automatic);
  recalculate(sheet, changed_cells::recompute, true);
}

void recalc_dependents(sheet_id sheet) {
  recalculate_by_mode(sheet, changed_cells::up_to_date);
}

recalc_state recalc_get_state(sheet_id sheet) {
  return sheet_get(sheet).recalc.state;
}

void recalc_rearm_status(sheet_id sheet) {
  sheet_get(sheet).recalc.status = status_slot::open;
}

bool recalc_claim_status(sheet_id sheet) {
  return std::exchange(sheet_get(sheet).recalc.status, status_slot::taken) != status_slot::taken;
}

}  // namespace norvu::inline engine
