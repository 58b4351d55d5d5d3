#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/message.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

struct fn_entry;
struct name_node;

/// The place of a node in its formula.
using node_index = std::int16_t;
inline constexpr node_index no_node = -1;
inline constexpr int max_formula_nodes = 200;

enum class node_kind : std::uint8_t {
  operation,    ///< `op` on `left` and `right`; a lone operand is `right`.
  number,       ///< `number`
  string,       ///< `text`
  cell,         ///< `range`, in the single-cell form
  range,        ///< `range`
  named_cell,   ///< `name`
  named_range,  ///< `name`
  call,         ///< `function`; `right` is the first argument.
  argument,     ///< `left` is the expression, `right` the next argument.
  offset,       ///< "#{left,right}": the column and the row offset, each optional.
  branches,     ///< The `right` of a conditional: `left` if true, else `right`.
};

enum class expr_op : std::uint8_t {
  add,
  subtract,
  plus,
  negate,
  multiply,
  divide,
  power,
  modulo,
  logical_and,
  logical_or,
  logical_not,
  ampersand,  ///< Joins strings; bitwise and of numbers.
  bit_or,
  bit_xor,
  bit_not,
  shift_left,
  shift_right,
  equal,
  not_equal,
  less,
  greater,
  less_equal,
  greater_equal,
  conditional,
  range,
  percent,
  invalid_reference,  ///< "??"
};

/// Below, at or above 0, as `a` is below, equal to or above `b`.
constexpr int number_order(double a, double b) {
  if (a == b) return 0;
  return a < b ? -1 : 1;
}

/// Whether a comparison holds between two sides whose order is below, at or above 0.
constexpr bool comparison_holds(expr_op op, int order) {
  switch (op) {
    case expr_op::equal: return order == 0;
    case expr_op::not_equal: return order != 0;
    case expr_op::less: return order < 0;
    case expr_op::greater: return order > 0;
    case expr_op::less_equal: return order <= 0;
    default: return order >= 0;
  }
}

struct expr_node {
  node_kind kind = node_kind::number;
  expr_op op = expr_op::add;
  bool parenthesised : 1 = false;
  bool hex : 1 = false;          ///< A number written in hexadecimal.
  bool unevaluated : 1 = false;  ///< An argument that its function evaluates itself.
  node_index left = no_node;
  node_index right = no_node;  ///< In the reference list: the next reference.
  union {
    double number = 0;
    packed_range range;
    const name_node* name;
    const fn_entry* function;
    int text;  ///< An index into `formula_rec::texts`.
  };

  bool is_address() const { return kind == node_kind::cell || kind == node_kind::range; }
  bool is_name() const { return kind == node_kind::named_cell || kind == node_kind::named_range; }
  bool is_reference() const { return is_address() || is_name(); }
};

/// A parsed formula: "=value;constraint\references//comment". Nodes stand in the order in which
/// they were parsed, so those of each of the three parts are contiguous.
struct formula_rec {
  static constexpr std::int16_t no_text = -1;

  std::vector<expr_node> nodes;
  std::vector<std::string> texts;
  node_index root = no_node;
  node_index constraint = no_node;
  /// The lowest node of the constraint, which ends at `references` or with the last node.
  node_index constraint_begin = no_node;
  node_index references = no_node;
  /// An index into `texts`.
  std::int16_t comment = no_text;

  const expr_node& operator[](node_index index) const { return nodes[index]; }

  bool in_constraint(int index) const {
    return constraint != no_node && index >= constraint_begin &&
           (references == no_node || index < references);
  }
};

/// How parsing went; true for success.
struct parse_status {
  bool ok = true;
  message code = {};
  int position = 0;  ///< Of the offending token, counted from 0.

  explicit operator bool() const { return ok; }
};

/// The cells that a name node stands for. A named cell is one cell even when its name has since
/// been given a block.
packed_range node_named_range(const expr_node& node);

/// The cells that a cell, range or name node stands for; an address without a call.
inline packed_range node_range(const expr_node& node) {
  return node.is_address() ? node.range : node_named_range(node);
}

/// Makes a reference node hold `range`, or become "??" when that is invalid.
void node_set_range(expr_node& node, packed_range range);

/// Makes a name node hold the range that it names now.
void node_unbind_name(expr_node& node);
void expr_unbind_names(formula_rec& formula);

/// Whether the formula has references, calls, or offsets in its value, and so can change.
bool expr_needs_recalculation(const formula_rec& formula);

/// Whether the formula is nothing but a decimal number.
bool expr_is_plain_number(const formula_rec& formula);

}  // namespace norvu::inline engine
