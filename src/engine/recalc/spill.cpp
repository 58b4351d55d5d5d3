/*
 * Stores one element of a computed matrix as a formula cell of its own. The new record is filled
 * in completely while detached, then takes the place of whatever was at the address, with journal
 * recording off throughout.
 */
#include "engine/recalc/spill.h"

#include <memory>
#include <utility>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// "=number\source"
formula_rec spilled_formula(double number, cell_address source) {
  formula_rec formula;
  formula.nodes.assign(2, expr_node{});
  formula.root = 0;
  formula.nodes[formula.root].number = number;
  // `references` is the index of the node that names the source, not a count.
  formula.references = 1;
  formula.nodes[formula.references].kind = node_kind::cell;
  formula.nodes[formula.references].range = range_make_cell(source);
  return formula;
}

}  // namespace

void recalc_spill_number(sheet_id sheet, cell_address source, cell_address at, double number) {
  sheet_rec& record = sheet_get(sheet);
  const scoped_value<bool> unrecorded{record.journal.recording, false};

  detached_cell cell = cell_pool_alloc(sheet, cell_kind::formula, at);
  cell->formula = std::make_unique<formula_rec>(spilled_formula(number, source));
  cell->value = cell_value::of_number(number);
  // The attributes are read while the old cell is still linked.
  cell->attrs = packed_attrs{cell_get_attributes(sheet, at)};
  cell->generation = record.recalc.generation;
  // Marked as computed, so that this pass does not visit the new formula again as a stale one.
  cell->recalc.hold_computed();

  cell_remove(sheet, at);
  cell_insert(sheet, std::move(cell));
}

}  // namespace norvu::inline engine
