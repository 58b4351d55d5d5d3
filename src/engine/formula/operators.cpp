/*
 * Applies operators to the operands of a node. `eval_operation` takes the operators that can give
 * something other than a number and passes the rest to `eval_numeric_operation`, which reads most
 * operands through `eval_number`. Comparisons and joining accept strings too and go through
 * `plain_operands`. `eval_folded` is a second way through the same tree, for constant arithmetic;
 * it shares `arithmetic_result` with the first, and the two must keep giving the same results and
 * errors.
 */
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/collation.h"
#include "engine/base/text.h"
#include "engine/formula/eval_context.h"

namespace norvu::inline engine {

namespace {

/// The two sides of an operator. Each is evaluated when it is asked for, so callers ask for the
/// left one first, in a statement of its own.
struct operands {
  expr_ref left;
  expr_ref right;
};

// Prefix operators and percent have their only operand on the right, so their `left` must not be
// evaluated.
operands operands_of(const formula_rec& formula, const expr_node& node) {
  return {{&formula, node.left}, {&formula, node.right}};
}

double truth(bool holds) {
  return holds ? 1 : 0;
}

std::int32_t eval_int32(expr_ref expr) {
  return eval_to_int32(eval_number(expr));
}

/// A number, or the error that an operation met.
struct number_or_error {
  double number = 0;
  std::optional<message> error;
};

// Expects one of the five operators that its callers pass; the default is the power. An
// overflowing sum or product is returned as it is, and the later checks for finite numbers turn it
// into infinity_or_nan.
number_or_error arithmetic_result(expr_op op, double left, double right) {
  switch (op) {
    case expr_op::add: return {left + right, std::nullopt};
    case expr_op::subtract: return {left - right, std::nullopt};
    case expr_op::multiply: return {left * right, std::nullopt};
    case expr_op::divide:
      if (right == 0) return {0, message::divide_by_zero};
      return {left / right, std::nullopt};
    default: {
      const double power = std::pow(left, right);
      // Any power without a finite result gets this message: 0 to the power -1, but also 10 to the
      // power 400 and -8 to the power 0.5.
      if (!std::isfinite(power)) return {0, message::divide_by_zero};
      return {power, std::nullopt};
    }
  }
}

double arithmetic(expr_op op, double left, double right) {
  const number_or_error result = arithmetic_result(op, left, right);
  if (result.error) eval_raise_error(*result.error);
  return result.number;
}

// Folding: the value of an expression of numbers and arithmetic alone, found without raising. Each
// step mirrors the one of `eval_number` and `eval_numeric_operation` that it stands for, and gives
// nothing where the expression holds anything else.

std::optional<number_or_error> fold_number(const formula_rec& formula, node_index index);

std::optional<number_or_error> fold_operation(const formula_rec& formula, const expr_node& node) {
  switch (node.op) {
    case expr_op::add:
    case expr_op::subtract:
    case expr_op::multiply:
    case expr_op::divide:
    case expr_op::power: {
      const auto left = fold_number(formula, node.left);
      // An error on the left ends the fold before the right side is looked at, as evaluation
      // would: 1/0+A1 folds to the error, while 1+A1 gives nothing and is left to the ordinary
      // way.
      if (!left || left->error) return left;
      const auto right = fold_number(formula, node.right);
      if (!right || right->error) return right;
      return arithmetic_result(node.op, left->number, right->number);
    }
    case expr_op::plus:
    case expr_op::negate:
    case expr_op::percent: {
      auto side = fold_number(formula, node.right);
      if (!side || side->error) return side;
      if (node.op == expr_op::negate) side->number = -side->number;
      if (node.op == expr_op::percent) side->number *= 0.01;
      return side;
    }
    default: return std::nullopt;
  }
}

std::optional<number_or_error> fold_number(const formula_rec& formula, node_index index) {
  if (index == no_node) return std::nullopt;
  const expr_node& node = formula[index];
  std::optional<number_or_error> result;
  if (node.kind == node_kind::number) {
    result = number_or_error{node.number, std::nullopt};
  } else if (node.kind == node_kind::operation) {
    result = fold_operation(formula, node);
  }
  // Checked at each level, as in `eval_number`, so 1/(1e308*10) is an error and not 0.
  if (result && !result->error && !std::isfinite(result->number)) {
    result = number_or_error{0, message::infinity_or_nan};
  }
  return result;
}

std::int32_t integer_arithmetic(expr_op op, std::int32_t left, std::int32_t right) {
  constexpr int shift_mask = 31;
  switch (op) {
    case expr_op::modulo:
      if (right == 0) eval_raise_error(message::modulo_by_zero);
      // The smallest 32-bit integer % -1 overflows in C++, and a remainder by -1 is 0 anyway.
      // Otherwise the sign follows the left side: -7 % 3 is -1.
      return right == -1 ? 0 : left % right;
    case expr_op::bit_or: return left | right;
    case expr_op::bit_xor: return left ^ right;
    // Only the low five bits of the count are used, which keeps the shift defined: 33 shifts by 1,
    // and -1 by 31.
    case expr_op::shift_left: return left << (right & shift_mask);
    default: return left >> (right & shift_mask);
  }
}

message illegal_operand(expr_op op) {
  switch (op) {
    case expr_op::equal: return message::illegal_operand_equal;
    case expr_op::not_equal: return message::illegal_operand_not_equal;
    case expr_op::less: return message::illegal_operand_less;
    case expr_op::greater: return message::illegal_operand_greater;
    case expr_op::less_equal: return message::illegal_operand_less_equal;
    case expr_op::greater_equal: return message::illegal_operand_greater_equal;
    default: return message::illegal_operand_ampersand;
  }
}

/// Both operands, as numbers or strings.
struct plain_operands {
  // Both sides are evaluated before either is dereferenced, the left first because it is declared
  // first. A range, an na cell or a graph cell on either side raises the operator's own message.
  plain_operands(expr_op op, operands sides)
      : left{eval_node(sides.left)}, right{eval_node(sides.right)} {
    if (!eval_deref_cell(left) || !eval_deref_cell(right)) eval_raise_error(illegal_operand(op));
  }

  eval_value left;
  eval_value right;
};

/// Below, at or above 0. A string ranks below every number.
int order_of(const eval_value& left, const eval_value& right) {
  // Relies on `plain_operands` leaving only numbers and strings. "9" < 5 therefore holds, and a
  // string never equals a number.
  if (left.type() != right.type()) return left.is_string() ? -1 : 1;
  if (left.is_string()) return collation_compare_trimmed(left.text(), right.text());
  return number_order(left.number(), right.number());
}

bool compare(expr_op op, operands sides) {
  const plain_operands values{op, sides};
  return comparison_holds(op, order_of(values.left, values.right));
}

eval_value join(operands sides) {
  const auto [left, right] = plain_operands{expr_op::ampersand, sides};
  if (left.type() != right.type()) eval_raise_error(message::ampersand_types_differ);
  if (left.is_number()) return eval_to_int32(left) & eval_to_int32(right);
  if (left.text().size() + right.text().size() > max_text_length) {
    eval_raise_error(message::string_too_long);
  }
  return left.text() + right.text();
}

eval_value span_cells(operands sides) {
  using namespace range_flag;
  const eval_value left = eval_node(sides.left);
  const eval_value right = eval_node(sides.right);
  if (!left.is_cell() || !right.is_cell()) eval_raise_error(message::range_operands_not_cells);
  // Each corner keeps its own absolute marks: the first corner's come from the left operand, the
  // last corner's from the right.
  const unsigned flags = (left.range().flags() & (first_col_absolute | first_row_absolute)) |
                         (right.range().flags() & (last_col_absolute | last_row_absolute));
  return eval_value::of_range(range_make(left.address(), right.address(), flags));
}

}  // namespace

double eval_numeric_operation(const formula_rec& formula, const expr_node& node) {
  const operands sides = operands_of(formula, node);
  switch (node.op) {
    case expr_op::add:
    case expr_op::subtract:
    case expr_op::multiply:
    case expr_op::divide:
    case expr_op::power: {
      // A statement of its own, because C++ leaves the order of arguments open and the order
      // decides which of two errors is raised.
      const double left = eval_number(sides.left);
      return arithmetic(node.op, left, eval_number(sides.right));
    }
    case expr_op::modulo:
    case expr_op::bit_or:
    case expr_op::bit_xor:
    case expr_op::shift_left:
    case expr_op::shift_right: {
      const std::int32_t left = eval_int32(sides.left);
      return integer_arithmetic(node.op, left, eval_int32(sides.right));
    }
    case expr_op::plus: return eval_number(sides.right);
    case expr_op::negate: return -eval_number(sides.right);
    case expr_op::percent: return eval_number(sides.right) * 0.01;
    case expr_op::bit_not: return ~eval_int32(sides.right);
    case expr_op::logical_not: return truth(eval_number(sides.right) == 0);
    case expr_op::logical_and:
      // The right side is not evaluated when the left one decides: 0 && 1/0 gives 0 and raises
      // nothing.
      return truth(eval_number(sides.left) != 0 && eval_number(sides.right) != 0);
    case expr_op::logical_or:
      return truth(eval_number(sides.left) != 0 || eval_number(sides.right) != 0);
    // Only the six comparisons may get here, so callers must keep to operators for which
    // `op_is_numeric` holds.
    default: return truth(compare(node.op, sides));
  }
}

eval_value eval_operation(const formula_rec& formula, const expr_node& node) {
  const operands sides = operands_of(formula, node);
  switch (node.op) {
    case expr_op::ampersand: return join(sides);
    case expr_op::range: return span_cells(sides);
    case expr_op::invalid_reference: return eval_value::of_error({message::illegal_reference});
    case expr_op::conditional: {
      // The right child is no value but a pair of the two branches. Only the chosen one is
      // evaluated, and by `eval_node`, so that a reference or a text comes through unchanged.
      const operands branches = operands_of(formula, formula[node.right]);
      return eval_node(eval_number(sides.left) != 0 ? branches.left : branches.right);
    }
    default: return eval_numeric_operation(formula, node);
  }
}

std::optional<eval_value> eval_folded(expr_ref expr) {
  const auto result = fold_number(*expr.formula, expr.node);
  if (!result) return std::nullopt;
  if (result->error) return eval_value::of_error({*result->error});
  return result->number;
}

}  // namespace norvu::inline engine
