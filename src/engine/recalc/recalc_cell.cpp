// Evaluating one cell, and checking constraints.

#include <fmt/core.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/formula/evaluator.h"
#include "engine/formula/function_row.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_damage.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

/// In a formula that begins "@DATE(95,", writes the year in full, so that the saved formula means
/// the same date in any century.
void expand_literal_year(formula_rec& formula) {
  constexpr node_index year_node = 1;
  const expr_node& call = formula[0];
  if (call.kind != node_kind::call || call.right == no_node) return;
  // Only a plain number as the first argument is rewritten; a cell reference there leaves the
  // formula as it is.
  if (formula[call.right].left != year_node || formula[year_node].kind != node_kind::number) return;
  if (std::string_view{call.function->name} != "DATE") return;

  double& year = formula.nodes[year_node].number;
  // The cast drops a fraction, so 95.5 expands as 95 does. The result goes into the stored formula
  // itself, not just into this evaluation.
  if (year >= 0 && year < first_calendar_year) year = date_expand_year(static_cast<int>(year));
}

// Recording is off for the whole evaluation, because it can rewrite the formula's year and spill
// into other cells.
cell_value evaluate(sheet_id sheet, cell_rec& cell) {
  const scoped_value unrecorded{sheet_get(sheet).journal.recording, false};
  formula_rec& formula = *cell.formula;
  expand_literal_year(formula);
  return eval_value_to_cell_value(
      sheet, eval_formula(sheet, cell.address(), {&formula, formula.root}, spill_policy::allowed));
}

// Takes its text from the cell, so the error value must be stored before the call. If the claim is
// refused, there is neither message nor bell.
void announce_error(sheet_id sheet, cell_rec& cell) {
  if (!recalc_claim_status(sheet)) return;
  sheet_view().show_message(
      sheet, fmt::format("Cell {}: {}", cell_name(cell.address()), cell_display_text(sheet, cell)));
  sheet_view().ring_bell(sheet);
}

// Old aliases go first, as the new value may reach over fewer cells or none. Text and errors are
// then laid out again, and damaged here only if that produced no aliases. Other values are damaged
// only when they changed, so 5 recomputed as 5 repaints nothing.
void show_result(sheet_id sheet, cell_rec& cell) {
  if (cell.has_aliases) span_remove(sheet, cell);
  const bool may_overflow = cell.value.has_text() || cell.value.is_error();
  if (may_overflow) span_layout(sheet, cell);
  if (may_overflow ? !cell.has_aliases : cell.recalc.changed) {
    damage_cell(sheet, cell.address());
  }
}

}  // namespace

// The cell may no longer be linked once its formula has run, so `in_table` is tested before the
// result is stored and again before it is shown.
void recalc_cell(sheet_id sheet, cell_rec& cell) {
  if (!cell.formula) return;
  const cell_pools_lock lock{sheet};
  cell_value result = evaluate(sheet, cell);
  if (!cell.in_table) return;

  // A result of kind `none` leaves the old value in place and counts as no change. The flag is
  // written either way, so one from an earlier computation does not linger.
  const bool changed = result.kind() != value_kind::none && result != cell.value;
  cell.recalc.changed = changed;
  if (changed) cell_store_value(sheet, cell, std::move(result));
  if (changed && cell.value.is_error()) announce_error(sheet, cell);
  if (cell.in_table) show_result(sheet, cell);
}

void recalc_settle_cell(sheet_id sheet, cell_rec& cell) {
  if (!cell.stale()) return;
  // A hidden cell shows nothing, so showing it computes nothing; its dependants still pull it.
  const cell_format format = cell_attributes_apply_defaults(sheet, cell.attrs.unpack()).format;
  if (format != cell_format::hidden) recalc_cell_natural(sheet, cell);
}

void recalc_settle_range(sheet_id sheet, packed_range range) {
  const cell_pools_lock lock{sheet};
  // Aliases are walked too, because what they show belongs to an owner that may lie outside the
  // range.
  for (cell_rec& cell : cell_iter_range(sheet, range, pool_mask::formulas | pool_mask::aliases)) {
    if (cell_rec* owner = span_owner(sheet, cell)) recalc_settle_cell(sheet, *owner);
  }
}

void recalc_shown(sheet_id sheet) {
  const std::vector<packed_range> shown_ranges = sheet_view().shown_ranges(sheet);
  if (shown_ranges.empty()) return;
  const cell_pools_lock lock{sheet};
  for (const packed_range shown : shown_ranges) {
    for (cell_rec& cell : cell_iter_range(sheet, shown, pool_mask::formulas | pool_mask::aliases)) {
      cell_rec* owner = span_owner(sheet, cell);
      if (owner == nullptr || owner->kind != cell_kind::formula) continue;
      // A formula computed earlier is no longer stale but still needs painting if it changed. The
      // damage goes to the walked cell, which may be an alias in view of an owner out of view.
      if (!owner->stale() && !owner->recalc.changed) continue;
      if (owner->stale()) recalc_cell_natural(sheet, *owner);
      damage_cell(sheet, cell.address());
    }
  }
  // As painting the shown formulas always did, whichever of them changed.
  damage_cursor(sheet);
}

bool cell_check_constraint(sheet_id sheet, cell_rec& cell) {
  if (!cell.formula || cell.formula->constraint == no_node) return true;
  const cell_pools_lock lock{sheet};
  const eval_value value =
      eval_formula(sheet, cell.address(), {cell.formula.get(), cell.formula->constraint});
  // Only a number equal to 0 fails: 3, a text or an error passes.
  const bool fails = value.is_number() && value.number() == 0;
  if (fails != cell.constraint_false) {
    cell.constraint_false = fails;
    damage_cell(sheet, cell.address());
  }
  return !fails;
}

// Counting also refreshes `constraint_false` and damages cells whose verdict flips. Cells that
// hold an error are not checked and keep their old flag.
int recalc_count_violations(sheet_id sheet, pool_mask pools) {
  const cell_pools_lock lock{sheet};
  int violations = 0;
  for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas}) {
    if (!pools_meet(pools, pool)) continue;
    for (cell_rec& cell : cell_iter_pool(sheet, pool)) {
      if (cell.in_table && !cell.value.is_error() && !cell_check_constraint(sheet, cell)) {
        ++violations;
      }
    }
  }
  return violations;
}

}  // namespace norvu::inline engine
