// From values and references to the operands that operators and cells need.

#include <cmath>

#include "engine/base/number.h"
#include "engine/formula/eval_context.h"
#include "engine/formula/function_args.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

// What `value_at` refers to when the grid has no record of the cell; static, so that the reference
// stays valid.
const cell_value no_value;

const cell_value& value_at(sheet_id sheet, cell_address at) {
  const cell_rec* cell = sheet_get(sheet).grid.find(at);
  return cell != nullptr ? cell->value : no_value;
}

// Text, an empty cell and whatever else is neither a number nor an error count as 0.
double cell_operand(cell_address at) {
  const cell_value& value = eval_cell_value(at);
  if (value.is_number()) return value.number();
  if (value.is_error()) eval_raise_error(message::operand_error);
  return 0;
}

// A formula whose result is a bare reference, such as =B1, stores the content of that cell: an
// empty B1 gives 0, an error in B1 gives a new error and not the old code, and repeated text
// becomes ordinary text.
cell_value result_from_cell(const cell_value& value) {
  switch (value.kind()) {
    case value_kind::none: return cell_value::of_number(0);
    case value_kind::na: return {};
    case value_kind::error: return cell_value::of_error({message::cell_operand_error});
    case value_kind::graph: return cell_value::of_error({message::result_is_range});
    case value_kind::repeat: return cell_value::of_text(value.text());
    default: return value;
  }
}

}  // namespace

const cell_value& eval_cell_value(cell_address at) {
  return value_at(eval_current.sheet, at);
}

double eval_number(expr_ref expr) {
  const expr_node& node = (*expr.formula)[expr.node];
  double number = 0;
  // The kinds tested here need no `eval_value`; a named cell, a call or a conditional takes the
  // general way through `eval_node`.
  if (node.kind == node_kind::cell) return cell_operand(node.range.first());
  if (node.kind == node_kind::number) {
    number = node.number;
  } else if (node.kind == node_kind::operation && op_is_numeric(node.op)) {
    number = eval_numeric_operation(*expr.formula, node);
  } else {
    return eval_to_number(eval_node(expr));
  }
  // Needed because the fast ways bypass the check in `eval_node`.
  if (!std::isfinite(number)) eval_raise_error(message::infinity_or_nan);
  return number;
}

double eval_to_number(const eval_value& value) {
  switch (value.type()) {
    case eval_type::number: return value.number();
    case eval_type::cell: return cell_operand(value.address());
    case eval_type::error: func_reraise(value);
    default: eval_raise_error(message::non_numeric_operand);
  }
}

std::int32_t eval_to_int32(const eval_value& value) {
  const double number = eval_to_number(value);
  if (num_exceeds_32bit(number)) eval_raise_error(message::operand_over_32_bits);
  // Values above the signed range keep their bits: 4294967295 becomes -1.
  return static_cast<std::int32_t>(num_low_32_bits(number));
}

// An na cell becomes an na value and a graph cell stays a reference; neither is a usable operand,
// so both give false.
bool eval_deref_cell(eval_value& value) {
  if (value.is_error()) func_reraise(value);
  if (value.is_cell()) {
    const cell_value& content = eval_cell_value(value.address());
    switch (content.kind()) {
      case value_kind::none: value = 0.0; break;
      case value_kind::na: value = eval_value::of_na(); break;
      case value_kind::error: eval_raise_error(message::operand_error);
      case value_kind::number: value = content.number(); break;
      case value_kind::text:
      case value_kind::repeat: value = std::string{content.text()}; break;
      case value_kind::graph: break;
    }
  }
  return value.is_number() || value.is_string();
}

cell_value eval_value_to_cell_value(sheet_id sheet, const eval_value& value) {
  switch (value.type()) {
    case eval_type::number: return cell_value::of_number(value.number());
    case eval_type::string: return cell_value::of_text(value.text());
    case eval_type::range: return cell_value::of_error({message::result_is_range});
    // The sheet comes from the caller, since a result may be stored after `eval_guarded` has
    // restored the previous context, when `eval_current.sheet` can be another sheet or none.
    case eval_type::cell: return result_from_cell(value_at(sheet, value.address()));
    case eval_type::error: return cell_value::of_error(value.error());
    default: return {};
  }
}

}  // namespace norvu::inline engine
