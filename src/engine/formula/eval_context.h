#pragma once

// What the files of the evaluator share.

#include "engine/formula/evaluator.h"

namespace norvu::inline engine {

/// The evaluation in progress.
struct eval_context {
  sheet_id sheet = sheet_id::none;
  cell_address at = {};
  spill_policy spill = spill_policy::forbidden;
  /// The guarded evaluations that this one is nested in, and their nodes, each counting itself.
  int nesting = 0;
  int nested_nodes = 0;
};

extern eval_context eval_current;

/// The value of the cell of the evaluation's sheet, stale or not.
const cell_value& eval_cell_value(cell_address at);

/// An expression as a numeric operand; the same as `eval_to_number(eval_node(expr))`, but faster.
double eval_number(expr_ref expr);

/// The value of a node of kind `operation`.
eval_value eval_operation(const formula_rec& formula, const expr_node& node);

/// The same for an operator that always gives a number.
double eval_numeric_operation(const formula_rec& formula, const expr_node& node);

/// The value of an expression of numbers and arithmetic alone, the same as `eval_node_catch` gives
/// but without raising, so that a certain error such as a division by 0 costs no exception;
/// nothing for an expression that holds anything else.
std::optional<eval_value> eval_folded(expr_ref expr);

constexpr bool op_is_numeric(expr_op op) {
  return op != expr_op::ampersand && op != expr_op::conditional && op != expr_op::range &&
         op != expr_op::invalid_reference;
}

}  // namespace norvu::inline engine
