/*
 * Sorts the rows of a block and takes a sort back. `sort_range` turns the key order into a map
 * from old to new rows, and `sort_apply_permutation` rewrites the references before it moves the
 * cells. An interactive sort also records the map, the names and the reference patches, from which
 * `sort_take_back` runs the same steps with the inverse map.
 */
#include "engine/edit/sort.h"

#include <unordered_set>

#include "engine/display/overflow.h"
#include "engine/edit/block_cells.h"
#include "engine/edit/commands.h"
#include "engine/edit/row_order.h"
#include "engine/edit/undo_rec.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

// Rows alone shift in a sort, so a name may stay in a moving formula when both its rows are
// absolute, whatever its columns are.
constexpr unsigned rows_absolute = range_flag::first_row_absolute | range_flag::last_row_absolute;

// With top row 10, new rows 12, 10, 11 invert to 11, 12, 10. The copy supplies the block and the
// size, and every element is then overwritten because each new row occurs once.
row_permutation inverse_of(const row_permutation& rows) {
  row_permutation inverse = rows;
  const int top = rows.block.first_row();
  for (int row = top; row <= rows.block.last_row(); ++row) {
    inverse.new_rows[rows.new_row(row) - top] = row;
  }
  return inverse;
}

/// Only a range that lies within one row of the block can follow its cells.
packed_range range_follow_row(packed_range range, const row_permutation& rows) {
  if (range.rows() != 1 || !rows.block.contains(range)) return range;
  const int row = rows.new_row(range.first_row());
  return {{row, range.first_col()}, {row, range.last_col()}, range.flags()};
}

void references_follow_rows(sheet_id sheet, const row_permutation& rows) {
  // Many formulas can use one name, and the set makes it move once. Redefined from row 4 to 7 and
  // then visited again, it would wrongly follow the cells of row 7.
  std::unordered_set<const name_node*> names;
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    if (!cell.in_table) continue;
    for (expr_node& node : cell.formula->nodes) {
      // No patch is needed here: a range within one row stays inside the block, so the inverse map
      // leads it back exactly.
      if (node.is_address()) node.range = range_follow_row(node.range, rows);
      if (node.is_name()) names.insert(node.name);
    }
  }
  for (const name_node* name : names) {
    const packed_range moved = range_follow_row(name->range, rows);
    if (moved != name->range) range_name_define(sheet, name->name, moved);
  }
}

// Shifting by `-by` cannot bind a name again once it has been replaced by its range; such a node
// ends up in `patches`.
void shift_own_references(cell_rec& cell, cell_offset by, reference_patches* patches) {
  formula_change_nodes(
      cell, &expr_node::is_reference,
      [by](expr_node& node) { node_shift_reference(node, by, rows_absolute); },
      [by](expr_node& node) { node_shift_reference(node, -by, rows_absolute); }, patches);
}

void sort_apply_permutation(sheet_id sheet, const row_permutation& rows, bool update_references,
                            reference_patches* patches) {
  // Formulas that move with their rows may come to refer to other cells.
  sheet_get(sheet).recalc.generations_ordered = false;
  if (update_references) {
    references_follow_rows(sheet, rows);
  } else {
    for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
      if (!cell.in_table || !rows.block.contains(cell.address())) continue;
      // The cell still has its old row here, so this must precede `block_relocate`. A formula
      // going from row 12 to 10 shifts by -2, and its relative reference to row 12 becomes one to
      // row 10.
      shift_own_references(cell, {rows.new_row(cell.row) - cell.row, 0}, patches);
    }
  }
  block_relocate(sheet, rows.block, [&](cell_address at) {
    return cell_address{rows.new_row(at.row), at.col};
  });
  recalc_note_change(sheet, rows.block);
}

void permute_recorded(sheet_id sheet, row_permutation rows, bool update_references) {
  const undo_scope scope{sheet, undo_kind::sort, rows.block};
  sort_undo undo;
  undo.update_references = update_references;
  undo.names.take_before(sheet);
  sort_apply_permutation(sheet, rows, update_references, &undo.references);
  undo.names.take_after(sheet);
  undo.permutation = std::move(rows);
  // The scope must still be open, because `undo_in_progress` returns null once recording has
  // ended.
  undo_in_progress(sheet)->rearrangement = std::move(undo);
}

}  // namespace

void sort_take_back(sheet_id sheet, sort_undo& undo) {
  // Must come before the rows go back: that step can redefine names itself, and they would then
  // look changed since the sort.
  undo.names.forget_changed(sheet);
  sort_apply_permutation(sheet, inverse_of(undo.permutation), undo.update_references, nullptr);
  // Patches hold the formulas' addresses from before the sort, so the cells must be back in place
  // first.
  reference_patches_apply(sheet, undo.references);
  undo.names.restore(sheet);
}

bool sort_range(sheet_id sheet, const sort_request& request) {
  const std::optional<packed_range> block = range_clip_to_used(sheet, request.block);
  if (!block) return true;
  if (request.interactive && refused_by_protection(sheet, *block, "Sort")) return false;

  const bulk_change bulk{sheet};
  sheet_set_modified(sheet);
  // The key order gives the old row for each new position, while `new_row` needs the new row for
  // each old one; hence the inverse.
  row_permutation rows = inverse_of({*block, rows_in_key_order(sheet, *block, request)});
  if (request.interactive) {
    permute_recorded(sheet, std::move(rows), request.update_references);
  } else {
    // Without a recording, an older undo record survives only if its cells lie outside the block.
    undo_drop_if_overlapping(sheet, *block);
    sort_apply_permutation(sheet, rows, request.update_references, nullptr);
  }
  recalc_sheet(sheet);
  return true;
}

}  // namespace norvu::inline engine
