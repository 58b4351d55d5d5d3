/*
 * Resolves the references of parsed formulas and sorts formulas by whether their value can change.
 * Unbinding turns a name node into a plain address node in place, so indexes between nodes stay
 * valid.
 */
#include "engine/sheet/formula_rec.h"

#include "engine/sheet/names.h"

namespace norvu::inline engine {

packed_range node_named_range(const expr_node& node) {
  const packed_range named = node.name->range;
  // If the name now stands for B2..D5, a named cell gives B2 alone, the first corner.
  return node.kind == node_kind::named_cell ? range_make_cell(named.first(), named.flags()) : named;
}

// The range shares its storage with the name pointer, so the range of a name node must be read
// before this call.
void node_set_range(expr_node& node, packed_range range) {
  if (range.valid()) {
    node.kind = range.single_cell() ? node_kind::cell : node_kind::range;
    node.range = range;
  } else {
    node.kind = node_kind::operation;
    node.op = expr_op::invalid_reference;
  }
}

void node_unbind_name(expr_node& node) {
  const packed_range range = node_range(node);
  // A reference that was a block stays one, even when it has shrunk to a single cell.
  const unsigned block_flags = range.flags() & ~range_flag::single_cell;
  node_set_range(node, node.kind == node_kind::named_cell
                           ? range
                           : packed_range{range.first(), range.last(), block_flags});
}

void expr_unbind_names(formula_rec& formula) {
  for (expr_node& node : formula.nodes) {
    if (node.is_name()) node_unbind_name(node);
  }
}

bool expr_needs_recalculation(const formula_rec& formula) {
  int index = 0;
  for (const expr_node& node : formula.nodes) {
    if (node.is_reference() || node.kind == node_kind::call) return true;
    // An offset in the constraint does not count, but a reference or call there does, as the test
    // above ignores the part.
    if (node.kind == node_kind::offset && !formula.in_constraint(index)) return true;
    ++index;
  }
  return false;
}

bool expr_is_plain_number(const formula_rec& formula) {
  return formula.nodes.size() == 1 && formula[0].kind == node_kind::number && !formula[0].hex &&
         formula.comment == formula_rec::no_text;
}

}  // namespace norvu::inline engine
