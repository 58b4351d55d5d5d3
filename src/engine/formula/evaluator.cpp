/*
 * Computes the value of a parsed formula by recursion over its nodes. The outer entries go through
 * `eval_guarded`, which checks the depth limits, tries folding and installs a new `eval_current`;
 * below it `eval_node` picks a handler by node kind. Operators are handed to `eval_operation`,
 * which comes back here for operands. Errors travel as exceptions up to `eval_node_catch`, or as
 * error values that a later reader raises again. References stay references until something needs
 * their content.
 */
#include "engine/formula/evaluator.h"
#include "engine/formula/function_row.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/base/collation.h"
#include "engine/formula/eval_context.h"
#include "engine/formula/parser.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/settings.h"

namespace norvu::inline engine {

eval_context eval_current;

eval_value function_port::call_external(const fn_entry&, eval_args) {
  return {};
}

namespace {

// Texts can evaluate texts, and hosts can evaluate while they are called. Together the two limits
// bound the depth of the machine's stack.
constexpr int max_nesting = 200;
constexpr int max_nested_nodes = 4000;

/// Most calls have no more arguments than this, and need no allocation.
constexpr int usual_argument_count = 3;

// A missing offset keeps the origin. The sum is truncated, not the offset: from row 4, an offset
// of -0.5 gives 3.5 and so row 3.
int offset_coordinate(int origin, expr_ref offset) {
  if (offset.node == no_node) return origin;
  const double coordinate = std::trunc(origin + eval_number(offset));
  // The cast below needs a bounded value. Rows and columns share this bound; `on_sheet` in
  // `eval_offset` then judges the pair.
  if (coordinate < 0 || coordinate > max_row) eval_raise_error(message::invalid_cell_reference);
  return static_cast<int>(coordinate);
}

eval_value eval_offset(const formula_rec& formula, const expr_node& node) {
  const cell_address at{offset_coordinate(eval_current.at.row, {&formula, node.right}),
                        offset_coordinate(eval_current.at.col, {&formula, node.left})};
  if (!at.on_sheet()) eval_raise_error(message::invalid_cell_reference);
  return eval_value::of_cell(at);
}

// The arguments hang on a chain of link nodes, `left` being the argument and `right` the next
// link. `args` drives the loop, so it must have exactly as many entries as the chain has links.
eval_value call_with(const formula_rec& formula, const expr_node& call, eval_args args) {
  node_index link = call.right;
  for (eval_value& arg : args) {
    const expr_ref expr{&formula, formula[link].left};
    arg = formula[link].unevaluated ? eval_value::of_expr(expr) : eval_node(expr);
    link = formula[link].right;
  }

  const fn_entry& function = *call.function;
  // Set only now, so that the enclosing function's name stays in force while the arguments are
  // evaluated.
  const scoped_value name{eval_function_name, function.name};
  return function.external() ? function_port::get().call_external(function, args)
                             : function.implementation(args);
}

eval_value eval_call(const formula_rec& formula, const expr_node& call) {
  std::size_t count = 0;
  for (node_index link = call.right; link != no_node; link = formula[link].right) ++count;

  if (count <= usual_argument_count) {
    std::array<eval_value, usual_argument_count> args;
    // The span covers `count` entries and not the whole array, because `func_arg_number`, for one,
    // checks the size.
    return call_with(formula, call, {args.data(), count});
  }
  std::vector<eval_value> args(count);
  return call_with(formula, call, args);
}

eval_value eval_unchecked(const formula_rec& formula, const expr_node& node) {
  switch (node.kind) {
    case node_kind::operation: return eval_operation(formula, node);
    case node_kind::number: return node.number;
    case node_kind::string: return formula.texts[node.text];
    case node_kind::cell:
    case node_kind::named_cell: return eval_value::of_cell(node_range(node));
    case node_kind::range:
    case node_kind::named_range: return eval_value::of_range(node_range(node));
    case node_kind::call: return eval_call(formula, node);
    case node_kind::offset: return eval_offset(formula, node);
    default: eval_raise_error(message::unconsumed_operands);
  }
}

}  // namespace

eval_value eval_node(expr_ref expr) {
  eval_value value = eval_unchecked(*expr.formula, (*expr.formula)[expr.node]);
  // Infinity becomes an error value here, whereas `eval_number` raises it; 1e308*10 ends as
  // infinity_or_nan either way.
  if (value.is_number() && !std::isfinite(value.number())) {
    value = eval_value::of_error({message::infinity_or_nan});
  }
  return value;
}

eval_value eval_node_catch(expr_ref expr) {
  try {
    return eval_node(expr);
  } catch (const eval_error& error) {
    return eval_value::of_error(error);
  }
}

eval_value eval_guarded(sheet_id sheet, cell_address at, expr_ref expr, spill_policy spill) {
  // The nodes of the whole formula count, even when `expr` is a part of it. With three nested
  // formulas of 1500 nodes the sums are 1500, 3000 and 4500, and the third is refused.
  const eval_context inner{
      sheet, at, spill, eval_current.nesting + 1,
      eval_current.nested_nodes + static_cast<int>(expr.formula->nodes.size())};
  if (inner.nesting > max_nesting || inner.nested_nodes > max_nested_nodes) {
    return eval_value::of_error({message::recursion_too_deep});
  }
  // Folding reads no cell and no context, so it can come before the lock and the switch of
  // context.
  if (auto folded = eval_folded(expr)) return *std::move(folded);

  const cell_pools_lock lock{sheet};
  const scoped_value context{eval_current, inner};
  const scoped_value name{eval_function_name, nullptr};
  return eval_node_catch(expr);
}

eval_value eval_formula(sheet_id sheet, cell_address at, expr_ref expr, spill_policy spill) {
  const collation_scope order{sheet_collation(sheet)};
  return eval_guarded(sheet, at, expr, spill);
}

std::optional<eval_value> expr_eval_text(sheet_id sheet, std::string_view text, cell_address at,
                                         formula_syntax syntax) {
  formula_rec formula;
  const std::string whole = (text.starts_with('=') ? "" : "=") + std::string{text};
  if (!expr_parse(sheet, whole, formula, syntax)) return std::nullopt;
  return eval_formula(sheet, at, {&formula, formula.root});
}

condition_result eval_condition(sheet_id sheet, cell_address at, expr_ref expr) {
  const eval_value value = eval_guarded(sheet, at, expr);
  if (value.is_error()) return {false, value.error().code};
  return {value.is_number() && value.number() != 0, std::nullopt};
}

bool eval_in_progress() {
  return eval_current.nesting > 0;
}

sheet_id eval_get_sheet() {
  return eval_current.sheet;
}

cell_address eval_get_current_cell() {
  return eval_current.at;
}

bool eval_may_spill() {
  return eval_current.spill == spill_policy::allowed;
}

}  // namespace norvu::inline engine
