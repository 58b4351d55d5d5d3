/*
 * Rewrites the references in formula nodes when cells or formulas change places, and keeps patches
 * for those that the opposite rewriting does not restore. Moves and shifts both set new corners
 * through `node_set_corners`, and `formula_change_nodes` tries the way back on a copy to decide
 * whether a patch is needed. When a command is undone, the reverse rewriting comes first and
 * `reference_patches_apply` then puts the saved nodes back.
 */
#include "engine/edit/references.h"

#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

// Compares only what the node itself refers to or does; operands and parentheses are left to
// `is_same_node`.
bool same_reference(const expr_node& a, const expr_node& b) {
  if (a.kind != b.kind) return false;
  if (a.is_address()) return a.range == b.range;
  return a.is_name() ? a.name == b.name : a.op == b.op;
}

bool is_same_node(const expr_node& a, const expr_node& b) {
  return same_reference(a, b) && a.left == b.left && a.right == b.right &&
         a.parenthesised == b.parenthesised;
}

void node_set_corners(expr_node& node, cell_address first, cell_address last) {
  node_set_range(node, range_normalize({first, last, node.range.flags()}));
}

// Each corner is tested on its own. If rows 1 to 3 move down by 5, a reference to rows 2 to 9
// becomes 7 to 9; moved by 10 its corners would be 12 and 9, which have to be put in order again.
void node_follow_move(expr_node& node, const block_move& move) {
  if (!node.is_address()) return;
  const cell_address first = node.range.first();
  const cell_address last = node.range.last();
  const bool first_moves = move.source.contains(first);
  const bool last_moves = move.source.contains(last);
  if (first_moves || last_moves) {
    node_set_corners(node, first_moves ? first + move.by : first,
                     last_moves ? last + move.by : last);
  }
}

/// Whether every reference is still valid.
bool formula_follow_move(cell_rec& cell, const block_move& move, const block_move& back,
                         reference_patches* patches) {
  bool intact = true;
  formula_change_nodes(
      cell, &expr_node::is_address,
      [&](expr_node& node) {
        // Setting the corners can turn the node into something other than an address, so the test
        // has to follow the change.
        node_follow_move(node, move);
        intact = intact && node.is_address();
      },
      [&](expr_node& node) { node_follow_move(node, back); }, patches);
  return intact;
}

}  // namespace

void node_shift_reference(expr_node& node, cell_offset by, unsigned name_stays_with) {
  // Unbinding comes before the address test, so that the range which replaces the name is shifted
  // as well.
  if (node.is_name() && !node_range(node).has(name_stays_with)) node_unbind_name(node);
  if (!node.is_address()) return;

  const packed_range range = node.range;
  // An absolute row or column contributes 0. With `by` of 3 rows and 2 columns and only the first
  // row absolute, the first corner moves by 0 and 2, the last by 3 and 2.
  const auto distance = [&](unsigned row_absolute, unsigned col_absolute) {
    return cell_offset{range.has(row_absolute) ? 0 : by.rows,
                       range.has(col_absolute) ? 0 : by.cols};
  };
  using namespace range_flag;
  node_set_corners(node, range.first() + distance(first_row_absolute, first_col_absolute),
                   range.last() + distance(last_row_absolute, last_col_absolute));
}

void references_follow_move(sheet_id sheet, const block_move& move, reference_patches* patches) {
  sheet_get(sheet).recalc.generations_ordered = false;
  const block_move back = move.reversed();
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    if (!cell.in_table) continue;
    // "??" overlaps no changed range, so nothing else would find such a formula dirty.
    if (!formula_follow_move(cell, move, back, patches)) {
      recalc_note_change(sheet, range_make_cell(cell.address()));
    }
  }
}

void reference_patch_add(reference_patches& patches, const reference_patch& patch) {
  if (!same_reference(patch.before, patch.came_back)) patches.push_back(patch);
}

void reference_patches_apply(sheet_id sheet, const reference_patches& patches) {
  sheet_get(sheet).recalc.generations_ordered = false;
  for (const reference_patch& patch : patches) {
    cell_rec* cell = cell_lookup(sheet, patch.at);
    // The cell may have been removed or given other content since the command, and then its patch
    // is skipped.
    if (cell == nullptr || cell->kind != cell_kind::formula) continue;
    std::vector<expr_node>& nodes = cell->formula->nodes;
    // The saved node overwrites only exactly what the reverse rewriting leaves, operands and
    // parentheses included. Anything else means that the formula is a different one.
    if (patch.index >= std::ssize(nodes) || !is_same_node(nodes[patch.index], patch.came_back)) {
      continue;
    }
    expr_node& node = nodes[patch.index] = patch.before;
    // Nodes are compared by pointer, so a name deleted and then defined anew under the same
    // spelling also counts as deleted.
    const bool name_deleted =
        node.is_name() && range_name_lookup(sheet, node.name->name) != node.name;
    if (name_deleted) node_unbind_name(node);
  }
}

}  // namespace norvu::inline engine
