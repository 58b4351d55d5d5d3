#pragma once

// How the references in formulas follow cells that change places.

#include <cstddef>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/edit/block_move.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/formula_rec.h"

namespace norvu::inline engine {

/// A reference that going back the way it came does not restore: it became "??", its corners were
/// exchanged, it lost its name, or it already lay where the moved cells landed.
struct reference_patch {
  cell_address at;  ///< Of the formula, before the command.
  node_index index;
  expr_node before;
  expr_node came_back;  ///< What going back makes of it.
};

using reference_patches = std::vector<reference_patch>;

/// Shifts a reference as for a formula that goes elsewhere. A name is replaced by its range first,
/// unless that has all the `range_flag` bits of `name_stays_with`.
void node_shift_reference(expr_node& node, cell_offset by, unsigned name_stays_with);

/// Makes every address in the sheet's formulas follow the move, corner by corner. To be called
/// before the cells move. `patches`, when given, receives what the reversed move cannot restore.
void references_follow_move(sheet_id sheet, const block_move& move, reference_patches* patches);

/// Adds a patch unless the reference came back as it was.
void reference_patch_add(reference_patches& patches, const reference_patch& patch);

/// Applies `change` to every node of a formula cell that `wanted` picks. `patches`, when given,
/// receives what `back` then makes of each changed node.
template <class Change, class Back>
void formula_change_nodes(cell_rec& cell, bool (expr_node::*wanted)() const, Change change,
                          Back back, reference_patches* patches) {
  std::vector<expr_node>& nodes = cell.formula->nodes;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    expr_node& node = nodes[index];
    if (!(node.*wanted)()) continue;
    const expr_node before = node;
    change(node);
    if (patches == nullptr) continue;

    expr_node came_back = node;
    back(came_back);
    reference_patch_add(*patches,
                        {cell.address(), static_cast<node_index>(index), before, came_back});
  }
}

/// For formulas that are back in their places. One that was replaced meanwhile is left alone.
void reference_patches_apply(sheet_id sheet, const reference_patches& patches);

}  // namespace norvu::inline engine
