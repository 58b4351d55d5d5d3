/*
 * Walks a formula's expression tree and appends postfix code to the caller's buffer, operands
 * before the operator or function that uses them. Each node is told its parent's level and the
 * side it stands on, and from these decides whether to follow its code with a parentheses opcode.
 * A failure is recorded in `error_`, where the first one stays, and the walk may go on after it,
 * so the buffer can hold partial code when an error is returned.
 */
#include "files/lotus/wks_encode.h"

#include <cmath>
#include <cstdint>

#include "engine/base/calendar.h"
#include "engine/formula/function_row.h"
#include "files/lotus/wks_code.h"
#include "files/lotus/wks_functions.h"

namespace norvu::inline files {

namespace {

/// How loosely the format binds an operator, loosest first, for its own display of the code.
enum class lotus_level { logic, negation, comparison, sum, product, prefix, power, operand };

struct operator_code {
  std::uint8_t opcode;
  lotus_level binding;
};

std::optional<operator_code> operator_code_of(expr_op op) {
  switch (op) {
    case expr_op::add: return operator_code{wks_op::add, lotus_level::sum};
    case expr_op::subtract: return operator_code{wks_op::subtract, lotus_level::sum};
    case expr_op::ampersand: return operator_code{wks_op::concatenate, lotus_level::sum};
    case expr_op::multiply: return operator_code{wks_op::multiply, lotus_level::product};
    case expr_op::divide: return operator_code{wks_op::divide, lotus_level::product};
    case expr_op::power: return operator_code{wks_op::power, lotus_level::power};
    case expr_op::negate: return operator_code{wks_op::negate, lotus_level::prefix};
    case expr_op::plus: return operator_code{wks_op::plus, lotus_level::prefix};
    case expr_op::logical_not: return operator_code{wks_op::logical_not, lotus_level::negation};
    case expr_op::logical_and: return operator_code{wks_op::logical_and, lotus_level::logic};
    case expr_op::logical_or: return operator_code{wks_op::logical_or, lotus_level::logic};
    case expr_op::equal: return operator_code{wks_op::equal, lotus_level::comparison};
    case expr_op::not_equal: return operator_code{wks_op::not_equal, lotus_level::comparison};
    case expr_op::less: return operator_code{wks_op::less, lotus_level::comparison};
    case expr_op::greater: return operator_code{wks_op::greater, lotus_level::comparison};
    case expr_op::less_equal: return operator_code{wks_op::less_equal, lotus_level::comparison};
    case expr_op::greater_equal:
      return operator_code{wks_op::greater_equal, lotus_level::comparison};
    default: return std::nullopt;
  }
}

/// Which operand of its operator a node is.
enum class side { only, left, right };

class formula_encoder {
 public:
  formula_encoder(const formula_rec& formula, cell_address at, wks_version version,
                  byte_writer& code)
      : formula_{formula}, at_{at}, version_{version}, code_{code} {}

  std::optional<wks_error> encode() {
    if (formula_.constraint != no_node) return wks_error::syntax_error;
    if (formula_.root != no_node) node(formula_.root, std::nullopt, side::only);
    code_.u8(wks_op::end);
    // The length is checked once, with the end opcode included, and an earlier error takes
    // precedence.
    if (!error_ && code_.size() > max_wks_code) error_ = wks_error::formula_too_long;
    return error_;
  }

 private:
  lotus_level level_of(const expr_node& node) const {
    if (node.kind != node_kind::operation) return lotus_level::operand;
    const std::optional<operator_code> code = operator_code_of(node.op);
    // Cells, literals and calls count as operands, the tightest level, so they get parentheses
    // only where our own text had them.
    return code ? code->binding : lotus_level::operand;
  }

  /// Whether the format would group the text of the node with its neighbours otherwise.
  static bool regroups(lotus_level child, std::optional<lotus_level> parent, side place) {
    if (!parent) return false;
    switch (*parent) {
      // Chains of powers are taken to group from the right: the left operand of (2^3)^2 is marked,
      // the right one of 2^(3^2) is not.
      case lotus_level::power: return place == side::left ? child <= *parent : child < *parent;
      // Lotus groups -2^2 as -(2^2), as we do, but other readers of its files take the minus
      // first.
      case lotus_level::prefix: return child < *parent || child == lotus_level::power;
      case lotus_level::negation: return child < *parent;
      case lotus_level::comparison: return child <= *parent;
      // The levels run from loosest to tightest, so `<` means that the child binds more loosely.
      // These operators group from the left: in 1-(2-3) the right operand has its parent's level
      // and is marked, in (1-2)-3 the left one is not.
      default: return place == side::left ? child < *parent : child <= *parent;
    }
  }

  void node(node_index index, std::optional<lotus_level> parent, side place) {
    const expr_node& node = formula_[index];
    switch (node.kind) {
      case node_kind::operation: operation(node); break;
      case node_kind::number: number(node.number); break;
      case node_kind::string: string(formula_.texts[node.text]); break;
      case node_kind::cell: cell(node.range); break;
      case node_kind::range:
      case node_kind::named_cell:
      case node_kind::named_range: range(node_range(node), node.is_name()); break;
      case node_kind::call: call(node); break;
      default: fail(wks_error::unimplemented_operator); break;
    }
    // One opcode is written even when both conditions hold. It follows the node's own code, since
    // in postfix it applies to the value just completed.
    if (node.parenthesised || regroups(level_of(node), parent, place)) {
      code_.u8(wks_op::parentheses);
    }
  }

  void operation(const expr_node& node) {
    const std::optional<operator_code> op = operator_code_of(node.op);
    if (!op) return fail(wks_error::unimplemented_operator);
    if (op->binding == lotus_level::comparison &&
        (chained_comparison(node.left) || chained_comparison(node.right))) {
      return fail(wks_error::syntax_error);
    }
    // A prefix operator keeps its one operand in `right` and has no left one. The left operand
    // must be written first, as the order of the code is the order of the operands.
    if (node.left != no_node) this->node(node.left, op->binding, side::left);
    this->node(node.right, op->binding, node.left != no_node ? side::right : side::only);
    code_.u8(op->opcode);
  }

  /// The format has one comparison to a level: A1=B1=C1 is no formula of its own, although
  /// (A1=B1)=C1 is.
  bool chained_comparison(node_index operand) const {
    if (operand == no_node) return false;
    const expr_node& node = formula_[operand];
    return !node.parenthesised && level_of(node) == lotus_level::comparison;
  }

  void number(double value) {
    // Whole numbers from 0 to 32767 take three bytes instead of nine. Negative zero passes `value
    // >= 0` and is caught by `signbit`, because the integer form would lose its sign.
    const bool is_small =
        value >= 0 && value <= INT16_MAX && value == std::floor(value) && !std::signbit(value);
    if (is_small) {
      code_.u8(wks_op::integer).u16(static_cast<std::uint16_t>(value));
    } else {
      code_.u8(wks_op::number).f64(value);
    }
  }

  void string(std::string_view text) { code_.u8(wks_op::string).terminated_text(text); }

  void cell(packed_range at) {
    code_.u8(wks_op::cell);
    corner(at.first(), at.has(range_flag::first_col_absolute),
           at.has(range_flag::first_row_absolute));
  }

  /// A name stands for the same cells wherever the formula is copied.
  void range(packed_range block, bool is_name) {
    using namespace range_flag;
    if (!block.valid()) return fail(wks_error::unimplemented_operator);
    code_.u8(wks_op::range);
    corner(block.first(), is_name || block.has(first_col_absolute),
           is_name || block.has(first_row_absolute));
    corner(block.last(), is_name || block.has(last_col_absolute),
           is_name || block.has(last_row_absolute));
  }

  void corner(cell_address target, bool col_absolute, bool row_absolute) {
    const int row = target.row - 1;
    // A failed check does not return: the coordinates are still written, but the recorded error
    // makes `encode` refuse the formula.
    if (!target.on_sheet()) fail(wks_error::unimplemented_operator);
    if (target.col > wks_max_col) fail(wks_error::column_beyond_iv);
    if (row > wks_max_row) fail(wks_error::row_beyond_8192);
    // Relative rows wrap when they are read, in WKS at 2048: row index 2999 would come back as
    // 951. An absolute row is stored as it is and needs no such limit.
    if (!row_absolute && row >= wks_row_modulus(version_)) fail(wks_error::row_out_of_range);
    code_.u16(col_absolute ? target.col : relative(target.col - at_.col));
    // An absolute row is written counted from 0; in the distance both rows count from 1, so the
    // offset cancels.
    code_.u16(row_absolute ? row : relative(target.row - at_.row));
  }

  /// A negative distance keeps bit 14 clear.
  static std::uint16_t relative(int distance) {
    // Fourteen bits hold the distance in two's complement: -1 becomes 0x3FFF and is stored as
    // 0xBFFF, 3 is stored as 0x8003. The dropped bits do not matter to our decoder, since 0x4000
    // is a multiple of 256, 2048 and 8192, where it wraps.
    const auto low_bits = static_cast<std::uint16_t>(distance & 0x3FFF);
    return static_cast<std::uint16_t>(wks_relative | low_bits);
  }

  void call(const expr_node& node) {
    const std::optional<wks_function> function = wks_function_by_name(node.function->name);
    if (!function) return fail(wks_error::unsupported_function);

    int count = 0;
    // The arguments form a linked list: each link has its value in `left` and the next link in
    // `right`.
    for (node_index argument = node.right; argument != no_node;
         argument = formula_[argument].right) {
      const node_index value = formula_[argument].left;
      // Only a literal year can be expanded here; a computed one is encoded as it stands.
      if (count == 0 && function->name == "DATE" && is_short_year(formula_[value])) {
        number(date_expand_year(static_cast<int>(formula_[value].number)));
      } else {
        // An argument stands apart from its neighbours, so no parent is passed and nothing can
        // regroup it.
        this->node(value, std::nullopt, side::only);
      }
      ++count;
    }
    if (function->arguments == variable_arguments) {
      // The count is stored in one byte after the opcode, which limits it to 255.
      if (count > UINT8_MAX) return fail(wks_error::wrong_argument_count);
      code_.u8(function->opcode).u8(static_cast<std::uint8_t>(count));
    } else {
      if (count != function->arguments) return fail(wks_error::wrong_argument_count);
      code_.u8(function->opcode);
    }
  }

  /// A year that our @DATE reads in the present century, or after 1900.
  static bool is_short_year(const expr_node& year) {
    return year.kind == node_kind::number && year.number >= 0 &&
           year.number < first_calendar_year && year.number == std::floor(year.number);
  }

  void fail(wks_error error) {
    if (!error_) error_ = error;
  }

  const formula_rec& formula_;
  cell_address at_;
  wks_version version_;
  byte_writer& code_;
  std::optional<wks_error> error_;
};

}  // namespace

std::optional<wks_error> wksparse(const formula_rec& formula, cell_address at, wks_version version,
                                  byte_writer& code) {
  return formula_encoder{formula, at, version, code}.encode();
}

}  // namespace norvu::inline files
