/*
 * Reads, replaces and moves single cells. A setter empties the address, takes a fresh record from
 * the pool of its kind, fills it and links it, so a cell never changes kind in place. A record off
 * the sheet is owned by a `detached_cell`; linking releases it to the sheet and unlinking wraps it
 * again. The insert and unlink routines add painting, overflow and the modified mark around their
 * quiet counterparts, and only `cell_remove` writes to the undo journal.
 */
#include "engine/sheet/cells.h"

#include <utility>

#include "engine/base/escape.h"
#include "engine/sheet/cell_hooks.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_damage.h"

namespace norvu::inline engine {

namespace {

/// Empties the address and makes the record that is to take its place.
detached_cell replacement(sheet_id sheet, cell_address at, cell_kind kind,
                          const cell_attrs* attrs) {
  // Read before the removal, after which the address no longer gives the attributes of the old
  // cell.
  const packed_attrs packed{attrs != nullptr ? *attrs : cell_get_attributes(sheet, at)};
  cell_remove(sheet, at);
  detached_cell cell = cell_pool_alloc(sheet, kind, at);
  cell->attrs = packed;
  return cell;
}

bool set_constant(sheet_id sheet, cell_address at, cell_kind kind, cell_value value,
                  const cell_attrs* attrs) {
  // Tested before anything is removed, so a refused call leaves the sheet as it was.
  if (!at.on_sheet()) return false;
  detached_cell cell = replacement(sheet, at, kind, attrs);
  cell->value = std::move(value);
  cell_insert(sheet, std::move(cell));
  return true;
}

}  // namespace

cell_rec* cell_lookup(sheet_id sheet, cell_address at) {
  return sheet_get(sheet).grid.find(at);
}

const cell_value& cell_get_value(sheet_id sheet, cell_address at) {
  // Static, so that the reference returned for an empty address outlives the call.
  static const cell_value nothing;
  cell_rec* cell = cell_lookup(sheet, at);
  if (cell != nullptr && cell->stale()) {
    recalc_cell_natural(sheet, *cell);
    // Looked up again because the evaluation may have replaced or removed the cell, which would
    // leave the old pointer stale.
    cell = cell_lookup(sheet, at);
  }
  return cell != nullptr ? cell->value : nothing;
}

bool cell_set_number(sheet_id sheet, cell_address at, double number, const cell_attrs* attrs) {
  return set_constant(sheet, at, cell_kind::number, cell_value::of_number(number), attrs);
}

bool cell_set_text(sheet_id sheet, cell_address at, std::string_view text, text_form form,
                   const cell_attrs* attrs) {
  // Only a typed text with a backslash needs decoding; a final one keeps its backslashes.
  const bool as_it_is = form == text_form::final || text.find('\\') == std::string_view::npos;
  auto value = as_it_is ? cell_value::of_text(text) : cell_value::of_text(str_unescape(text));
  return set_constant(sheet, at, cell_kind::text, std::move(value), attrs);
}

bool cell_set_repeat_text(sheet_id sheet, cell_address at, std::string_view text,
                          const cell_attrs* attrs) {
  return set_constant(sheet, at, cell_kind::text, cell_value::of_repeat(str_unescape(text)), attrs);
}

bool cell_set_graph(sheet_id sheet, cell_address at, int graph, const cell_attrs* attrs) {
  return set_constant(sheet, at, cell_kind::graph, cell_value::of_graph(graph), attrs);
}

bool cell_create_blank(sheet_id sheet, cell_address at, const cell_attrs& attrs) {
  return set_constant(sheet, at, cell_kind::blank, {}, &attrs);
}

bool cell_set_formula(sheet_id sheet, cell_address at, formula_rec formula, const cell_attrs* attrs,
                      const cell_value* result) {
  if (!at.on_sheet()) return false;
  // A formula such as "=5" ends up as a number cell, and `result` is not used. A hexadecimal
  // number or one with a comment stays a formula, since a number cell would lose that spelling or
  // comment.
  if (expr_is_plain_number(formula)) {
    return cell_set_number(sheet, at, formula[formula.root].number, attrs);
  }

  const bool constant = !expr_needs_recalculation(formula);
  detached_cell cell =
      replacement(sheet, at, constant ? cell_kind::constant_formula : cell_kind::formula, attrs);
  cell->formula = std::make_unique<formula_rec>(std::move(formula));
  cell->generation = sheet_get(sheet).recalc.generation;
  // A constant formula ignores the given result, because it is computed below as soon as it is
  // linked.
  if (result != nullptr && !constant) {
    cell->value = *result;
    cell->recalc.hold_computed();
  }
  cell_rec& linked = cell_insert(sheet, std::move(cell));
  if (constant) recalc_cell(sheet, linked);
  return true;
}

void cell_remove(sheet_id sheet, cell_address at) {
  if (!at.on_sheet()) return;
  sheet_rec& rec = sheet_get(sheet);
  cell_rec* cell = rec.grid.find(at);
  detached_cell removed = cell != nullptr ? cell_unlink(sheet, *cell) : nullptr;
  // An address that was empty, or held an alias, is noted with a null cell, so the journal still
  // knows that it was written to. When undo is not recording, `removed` gives up the record at the
  // end of this function.
  if (rec.journal.recording) rec.journal.entries.push_back({at, std::move(removed)});
}

void cell_store_value(sheet_id sheet, cell_rec& cell, cell_value value) {
  cell.value = std::move(value);
  // A record that was taken off the sheet during an evaluation may still receive its value, but
  // the grid has no change to note for it.
  if (cell.in_table) sheet_get(sheet).grid.note_change(cell.address());
}

detached_cell cell_pool_alloc(sheet_id sheet, cell_kind kind, cell_address at) {
  detached_cell cell = sheet_get(sheet).pool(pool_of(kind)).allocate();
  cell->kind = kind;
  cell->set_address(at);
  return cell;
}

// The table and alias state is not copied: the clone starts unlinked, whatever the state of the
// original, and belongs to the caller until it is inserted.
detached_cell cell_clone(sheet_id sheet, const cell_rec& cell) {
  detached_cell clone = cell_pool_alloc(sheet, cell.kind, cell.address());
  clone->value = cell.value;
  if (cell.formula) clone->formula = std::make_unique<formula_rec>(*cell.formula);
  clone->generation = cell.generation;
  clone->attrs = cell.attrs;
  clone->recalc = cell.recalc.copied();
  clone->constraint_false = cell.constraint_false;
  return clone;
}

cell_rec& cell_insert(sheet_id sheet, detached_cell cell) {
  cell_rec& linked = cell_insert_quietly(sheet, std::move(cell));
  sheet_get(sheet).modified = true;
  damage_cell(sheet, linked.address());
  // Laying out a stale formula computes it, which may lay it out, or even spill over it.
  std::optional<cell_pools_lock> lock;
  // The lock keeps the record readable through the layout even if the computation takes the cell
  // off the sheet. A cell that is not stale goes without one.
  if (linked.stale()) lock.emplace(sheet);
  if (linked.in_table && !linked.has_aliases) span_layout(sheet, linked);
  return linked;
}

detached_cell cell_unlink(sheet_id sheet, cell_rec& cell) {
  // An alias is not handed to the caller as a record, so there is nothing to keep and the result
  // is null.
  if (cell.kind == cell_kind::alias) {
    span_give_way(sheet, cell);
    return nullptr;
  }
  // The overflow is dissolved while the owner is still linked at its address.
  if (cell.has_aliases) span_remove(sheet, cell);
  detached_cell unlinked = cell_unlink_quietly(sheet, cell);
  sheet_get(sheet).modified = true;
  damage_cell(sheet, cell.address());
  return unlinked;
}

cell_rec& cell_insert_quietly(sheet_id sheet, detached_cell cell) {
  cell->in_table = true;
  sheet_rec& rec = sheet_get(sheet);
  rec.grid.link(*cell);
  // Constant formulas share the pool of formulas but are not noted here, since they depend on no
  // other cell.
  if (cell->kind == cell_kind::formula) rec.recalc.note_linked(*cell);
  // From here on no smart pointer owns the record; `cell_unlink_quietly` is what makes it owned
  // again.
  return *cell.release();
}

detached_cell cell_unlink_quietly(sheet_id sheet, cell_rec& cell) {
  // A record that is already off the sheet may have an owner, so wrapping it a second time would
  // free it twice.
  if (!cell.in_table) return nullptr;
  sheet_rec& rec = sheet_get(sheet);
  rec.grid.unlink(cell);
  cell.in_table = false;
  cell.needs_layout = false;
  // The deleter finds the pool by the kind of the cell, so the kind must still be one of the pool
  // that the record came from.
  return {&cell, cell_free{&rec.pool(pool_of(cell.kind))}};
}

}  // namespace norvu::inline engine
