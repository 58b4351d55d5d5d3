/*
 * Compiles a parsed formula into BIFF4 tokens by walking its tree from the root. Each node yields
 * a piece, that is, its operands' tokens followed by its own, with the level at which the result
 * binds. A parent compares that level with what its operator needs and adds a parentheses token
 * where the operand binds too loosely. Whatever the format cannot hold is thrown as a refusal from
 * any depth and turned into the error text at the entry point, so a caller gets either tokens or a
 * reason.
 */
#include "files/excel/formula_encode.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formula/function_row.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "files/codec/job.h"
#include "files/excel/encode_call.h"
#include "files/excel/name_list.h"

namespace norvu::inline files {

namespace {

inline constexpr std::size_t max_tokens = 2062;
// The length of a string token is a single byte.
inline constexpr std::size_t max_string = 255;
inline constexpr std::uint8_t ref_error = 0x17;

struct binary_code {
  std::uint8_t code;
  excel_level level;
};

// Also gives the level at which each operator binds in Excel. The six comparisons share one level;
// an operator without a binary token yields none and is left to the switch in `operation`.
std::optional<binary_code> binary_of(expr_op op) {
  using enum excel_level;
  switch (op) {
    case expr_op::add: return binary_code{xls_token::add, sum};
    case expr_op::subtract: return binary_code{xls_token::subtract, sum};
    case expr_op::multiply: return binary_code{xls_token::multiply, product};
    case expr_op::divide: return binary_code{xls_token::divide, product};
    case expr_op::power: return binary_code{xls_token::power, power};
    case expr_op::ampersand: return binary_code{xls_token::concatenate, concatenation};
    case expr_op::less: return binary_code{xls_token::less, comparison};
    case expr_op::less_equal: return binary_code{xls_token::less_equal, comparison};
    case expr_op::equal: return binary_code{xls_token::equal, comparison};
    case expr_op::greater_equal: return binary_code{xls_token::greater_equal, comparison};
    case expr_op::greater: return binary_code{xls_token::greater, comparison};
    case expr_op::not_equal: return binary_code{xls_token::not_equal, comparison};
    default: return std::nullopt;
  }
}

// Keeps a reference to the formula, which must outlive it. Its methods call each other recursively
// through `node`, and a refusal unwinds the whole recursion.
class encoder {
 public:
  encoder(sheet_id sheet, const formula_rec& formula, int trace_level)
      : sheet_{sheet}, formula_{formula}, trace_level_{trace_level} {}

  xls_piece node(node_index index) {
    const expr_node& node = formula_[index];
    xls_piece piece = bare(node);
    // The formula's own parentheses are kept, except around a piece that is already an operand:
    // (A1) becomes plain A1. Afterwards the level is `operand`, so in (A1+B1)*C1 the product does
    // not add a second pair.
    if (node.parenthesised && piece.level != excel_level::operand) parenthesise(piece);
    return piece;
  }

 private:
  void trace(const expr_node& node) const {
    switch (node.kind) {
      case node_kind::number: return codec_tracef(trace_level_, 0, "ptgnum");
      case node_kind::string: return codec_tracef(trace_level_, 0, "ptgstr");
      case node_kind::cell:
      case node_kind::range: return codec_tracef(trace_level_, 0, "ptgref");
      case node_kind::named_cell:
      case node_kind::named_range: return codec_tracef(trace_level_, 0, "ptgname");
      case node_kind::call: return codec_tracef(trace_level_, 0, "bltin [{}]", node.function->name);
      default: return;
    }
  }

  // The node without its own parentheses. Tracing comes first, so a call is reported before its
  // arguments.
  xls_piece bare(const expr_node& node) {
    trace(node);
    switch (node.kind) {
      case node_kind::number: return xls_number(node.number);
      case node_kind::string: return string(formula_.texts[node.text]);
      case node_kind::cell: return cell(node.range);
      case node_kind::range: return area(node.range);
      case node_kind::named_cell:
      case node_kind::named_range: return name(*node.name);
      case node_kind::operation: return operation(node);
      case node_kind::call: return call(node);
      default: throw xls_refusal{"Invalid operator : #"};
    }
  }

  xls_piece string(std::string_view text) {
    if (text.size() > max_string) throw xls_refusal{"string is longer than 255 characters"};
    xls_piece piece;
    piece.out.u8(xls_token::string).u8(text.size()).text(text);
    return piece;
  }

  static void check_address(cell_address at) {
    // An empty text means that the address fits. This has to run before a row is packed, since a
    // row that is too large would spill into the flag bits of the row word.
    if (const std::string_view refused = xls_address_refusal(at); !refused.empty()) {
      throw xls_refusal{std::string{refused}};
    }
  }

  xls_piece cell(packed_range range) {
    check_address(range.first());
    xls_piece piece;
    piece.lone_token = xls_value_class(xls_token::cell);
    piece.out.u8(piece.lone_token);
    put_corner(piece.out, range.first(), range.has(range_flag::first_row_absolute),
               range.has(range_flag::first_col_absolute));
    return piece;
  }

  xls_piece area(packed_range range) {
    check_address(range.first());
    check_address(range.last());
    xls_piece piece;
    // An area keeps the code as it stands, whereas a cell and a name are converted to the value
    // class.
    piece.lone_token = xls_token::area;
    piece.out.u8(piece.lone_token);
    // The two row words come before the two column bytes, which is why `put_corner` cannot serve
    // here.
    piece.out.u16(xls_row_word(range.first_row(), !range.has(range_flag::first_row_absolute),
                               !range.has(range_flag::first_col_absolute)));
    piece.out.u16(xls_row_word(range.last_row(), !range.has(range_flag::last_row_absolute),
                               !range.has(range_flag::last_col_absolute)));
    piece.out.u8(range.first_col()).u8(range.last_col());
    return piece;
  }

  static void put_corner(byte_writer& out, cell_address at, bool row_absolute, bool col_absolute) {
    // The flags are inverted because the file marks relative parts and our ranges mark absolute
    // ones.
    out.u16(xls_row_word(at.row, !row_absolute, !col_absolute)).u8(at.col);
  }

  xls_piece name(const name_node& name) {
    const std::vector<const name_node*> names = xls_written_names(sheet_);
    // Found by identity, not by spelling, so the node must be the very one in the sheet's list.
    const auto found = std::ranges::find(names, &name);
    if (found == names.end()) throw xls_refusal{xls_name_refusal(name)};
    xls_piece piece;
    piece.lone_token = xls_value_class(xls_token::name);
    // The index is 1-based: the first written name is 1. The eight zero bytes fill out the token,
    // and the decoder skips as many.
    piece.out.u8(piece.lone_token).u16(found - names.begin() + 1).zeros(8);
    return piece;
  }

  xls_piece operation(const expr_node& node) {
    if (const std::optional<binary_code> op = binary_of(node.op)) {
      // The left operand may bind as loosely as the operator itself, the right one must bind
      // tighter, as operators group from the left. A1-B1-C1 needs no parentheses, but for a right
      // operand B1-C1 the level `sum` is below `product`, which gives A1-(B1-C1).
      xls_piece left = operand(node.left, op->level);
      xls_piece right = operand(node.right, xls_tighter(op->level));
      xls_piece piece = xls_join({&left, &right});
      piece.out.u8(op->code);
      piece.level = op->level;
      return piece;
    }
    switch (node.op) {
      case expr_op::negate:
      case expr_op::plus: {
        // Excel's sign binds tighter than its power, so the negative of A1^2 has to be written as
        // -(A1^2).
        xls_piece piece = operand(node.right, excel_level::negation);
        if (node.op == expr_op::negate && piece.negated_call) {  // the two minus signs cancel
          // The last byte is the minus of the negated call, so removing it leaves the bare call.
          // This relies on `parenthesise` clearing the flag, because the last byte would then be
          // the parentheses token.
          byte_buffer bytes = piece.out.take();
          bytes.pop_back();
          piece.out.bytes(bytes);
          piece.level = excel_level::operand;
          piece.negated_call = false;
          return piece;
        }
        piece.out.u8(node.op == expr_op::negate ? xls_token::unary_minus : xls_token::unary_plus);
        piece.level = excel_level::negation;
        return piece;
      }
      case expr_op::percent: {
        xls_piece piece = operand(node.right, excel_level::percent);
        piece.out.u8(xls_token::percent);
        piece.level = excel_level::percent;
        return piece;
      }
      case expr_op::logical_not: {
        std::vector<xls_piece> args;
        // Arguments go through `node` instead of `operand`, as a call needs no parentheses around
        // them. The parameter hides the method, hence `this->`.
        args.push_back(this->node(node.right));
        return xls_call_token(args, xls_not_function, xls_arity::fixed);
      }
      case expr_op::conditional: {  // a?b:c is IF(a,b,c)
        // The right child only pairs the two branches: its left is the value if true, its right
        // the value if false.
        const expr_node& branches = formula_[node.right];
        std::vector<xls_piece> args;
        args.push_back(this->node(node.left));
        args.push_back(this->node(branches.left));
        args.push_back(this->node(branches.right));
        return xls_call_token(args, xls_if_function, xls_arity::variable);
      }
      case expr_op::logical_and:
      case expr_op::logical_or: {
        std::vector<xls_piece> args;
        args.push_back(this->node(node.left));
        args.push_back(this->node(node.right));
        return xls_call_token(args,
                              node.op == expr_op::logical_and ? xls_and_function : xls_or_function,
                              xls_arity::variable);
      }
      case expr_op::invalid_reference: {  // a reference that was deleted
        xls_piece piece;
        piece.out.u8(xls_token::error).u8(ref_error);
        return piece;
      }
      default: throw xls_refusal{"Invalid operator : " + std::string{operator_symbol(node.op)}};
    }
  }

  // The spelling used in a refusal; an operator not listed is shown as "#".
  static std::string_view operator_symbol(expr_op op) {
    switch (op) {
      case expr_op::modulo: return "%";
      case expr_op::conditional: return "?";
      case expr_op::range: return "..";
      case expr_op::bit_or: return "|";
      case expr_op::bit_xor: return "^";
      case expr_op::bit_not: return "~";
      case expr_op::shift_left: return "<<";
      case expr_op::shift_right: return ">>";
      default: return "#";
    }
  }

  xls_piece operand(node_index index, excel_level at_least) {
    xls_piece piece = node(index);
    if (piece.level < at_least) parenthesise(piece);
    return piece;
  }

  static void parenthesise(xls_piece& piece) {
    // In postfix order one token after the piece encloses all of it; there is no opening
    // counterpart.
    piece.out.u8(xls_token::parentheses);
    piece.level = excel_level::operand;
    piece.negated_call = false;
  }

  xls_piece call(const expr_node& node) {
    std::vector<xls_piece> args;
    // Arguments form a list linked through `right`, with the expression in `left`. A call without
    // arguments starts at `no_node` and passes an empty vector.
    for (node_index at = node.right; at != no_node; at = formula_[at].right) {
      args.push_back(this->node(formula_[at].left));
    }
    return xls_encode_call(node.function->name, std::move(args));
  }

  sheet_id sheet_;
  const formula_rec& formula_;
  int trace_level_;
};

}  // namespace

// Takes a 1-based row, which must lie within 1 to 8192 to stay clear of the flag bits. Row 7 gives
// 0xC006 when row and column are relative, and 0x0006 when both are absolute.
unsigned xls_row_word(int row, bool row_relative, bool col_relative) {
  return static_cast<unsigned>(row - 1) | (row_relative ? xls_row_relative : 0U) |
         (col_relative ? xls_col_relative : 0U);
}

xls_encoding xls_formula_tokens(sheet_id sheet, const formula_rec& formula, int trace_level) {
  xls_encoding result;
  try {
    if (formula.root == no_node) throw xls_refusal{"Invalid operator : ="};
    xls_piece piece = encoder{sheet, formula, trace_level}.node(formula.root);
    result.tokens = piece.out.take();
    // A formula of exactly 2062 bytes still passes.
    if (result.tokens.size() > max_tokens) throw xls_refusal{"formula is too long"};
  } catch (const xls_refusal& refused) {
    // The tokens may already be filled when the length is refused, so they are cleared to leave
    // nothing beside the error.
    result.tokens.clear();
    result.error = refused.text;
  }
  return result;
}

}  // namespace norvu::inline files
