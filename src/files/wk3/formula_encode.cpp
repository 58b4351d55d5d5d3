/*
 * Turns a formula tree into WK3 code in postfix order, the reverse of what code_walk reads.
 * encoder walks the tree recursively; each node returns a code_piece with its bytes and the
 * binding level of its outermost operator, and the parent uses that level to decide whether a
 * parentheses opcode is needed. Calls also get their arguments rearranged to suit 1-2-3. Whatever
 * the format cannot hold throws xls_refusal from any depth, and wk3_formula_code turns that into
 * an error text with no tokens.
 */
#include "files/wk3/formula_encode.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/formula/function_row.h"
#include "engine/sheet/names.h"
#include "files/codec/job.h"
#include "files/excel/encode_call.h"
#include "files/wk3/functions.h"
#include "files/wk3/numbers.h"

namespace norvu::inline files {

namespace {

// The limit counts the closing end opcode too: 2048 bytes pass, 2049 are refused.
constexpr std::size_t max_code = 2048;
constexpr std::size_t max_string = 255;

/// How tightly 1-2-3 binds, loosest first.
enum class lotus_level {
  logic = 1,
  negation_of_logic,
  comparison,
  sum,
  product,
  prefix,
  power,
  operand
};

// The bytes of a finished subexpression. literal is set only while the piece is a plain number,
// which lets call see a two-digit year; code that extends a piece into an operation must reset it.
struct code_piece {
  byte_writer out;
  lotus_level level = lotus_level::operand;
  std::optional<double> literal;
};

struct binary_code {
  std::uint8_t code;
  lotus_level level;
};

std::optional<binary_code> binary_of(expr_op op) {
  using enum lotus_level;
  switch (op) {
    case expr_op::add: return binary_code{wk3_op::add, sum};
    case expr_op::subtract: return binary_code{wk3_op::subtract, sum};
    case expr_op::multiply: return binary_code{wk3_op::multiply, product};
    case expr_op::divide: return binary_code{wk3_op::divide, product};
    case expr_op::power: return binary_code{wk3_op::power, power};
    case expr_op::equal: return binary_code{wk3_op::equal, comparison};
    case expr_op::not_equal: return binary_code{wk3_op::not_equal, comparison};
    case expr_op::less_equal: return binary_code{wk3_op::less_equal, comparison};
    case expr_op::greater_equal: return binary_code{wk3_op::greater_equal, comparison};
    case expr_op::less: return binary_code{wk3_op::less, comparison};
    case expr_op::greater: return binary_code{wk3_op::greater, comparison};
    case expr_op::logical_and: return binary_code{wk3_op::logical_and, logic};
    case expr_op::logical_or: return binary_code{wk3_op::logical_or, logic};
    case expr_op::ampersand: return binary_code{wk3_op::concatenate, logic};
    default: return std::nullopt;
  }
}

// Relies on the levels being consecutive. The tightest binary level is power, for which this gives
// operand, so the result stays inside the enumeration.
lotus_level tighter(lotus_level level) {
  return static_cast<lotus_level>(static_cast<int>(level) + 1);
}

code_piece number_piece(double value) {
  code_piece piece;
  piece.out.u8(wk3_op::number);
  wk3_write_extended(piece.out, value);
  piece.literal = value;
  return piece;
}

class encoder {
 public:
  encoder(const formula_rec& formula, int trace_level)
      : formula_{formula}, trace_level_{trace_level} {}

  code_piece node(node_index index) {
    const expr_node& node = formula_[index];
    code_piece piece = bare(node);
    // Parentheses from the source are dropped around a plain operand or call, where they group
    // nothing: (A1) is written like A1, but (A1+1) keeps them.
    if (node.parenthesised && piece.level != lotus_level::operand) parenthesise(piece);
    return piece;
  }

 private:
  void trace(const expr_node& node) const {
    switch (node.kind) {
      case node_kind::number: return codec_tracef(trace_level_, 0, "NUMBER");
      case node_kind::string: return codec_tracef(trace_level_, 0, "STRING");
      case node_kind::cell:
      case node_kind::range: return codec_tracef(trace_level_, 0, "CREF");
      case node_kind::named_cell:
      case node_kind::named_range: return codec_tracef(trace_level_, 0, "NRREF");
      case node_kind::call: return codec_tracef(trace_level_, 0, "bltin [{}]", node.function->name);
      default: return;
    }
  }

  code_piece bare(const expr_node& node) {
    trace(node);
    switch (node.kind) {
      case node_kind::number: return number_piece(node.number);
      case node_kind::string: return string(formula_.texts[node.text]);
      case node_kind::cell:
      case node_kind::range: return reference(node.range, node.kind == node_kind::cell);
      case node_kind::named_cell:
      case node_kind::named_range: return name(*node.name);
      case node_kind::operation: return operation(node);
      case node_kind::call: return call(node);
      default: throw xls_refusal{"Invalid operator : #"};
    }
  }

  // The opcode follows the bytes that it encloses. The piece then counts as an operand, so a
  // parent does not enclose it a second time.
  static void parenthesise(code_piece& piece) {
    piece.out.u8(wk3_op::parentheses);
    piece.level = lotus_level::operand;
  }

  code_piece operand(node_index index, lotus_level at_least) {
    code_piece piece = node(index);
    if (piece.level < at_least) parenthesise(piece);
    return piece;
  }

  // The text ends at a zero byte in the file, so one inside it would cut the string short and make
  // the rest read as opcodes. Exactly 255 bytes are still accepted.
  code_piece string(std::string_view text) {
    if (text.size() > max_string || text.find('\0') != std::string_view::npos) {
      throw xls_refusal{"string is longer than 255 characters"};
    }
    code_piece piece;
    piece.out.u8(wk3_op::string).terminated_text(text);
    return piece;
  }

  // Writes the layout that corner in the decoder reads: row from 0, sheet, column. The address is
  // checked first, so no refused row or column reaches the narrower fields.
  static void put_corner(byte_writer& out, cell_address at) {
    if (const std::string_view refused = xls_address_refusal(at); !refused.empty()) {
      throw xls_refusal{std::string{refused}};
    }
    out.u16(at.row - 1).u8(0).u8(at.col);
  }

  code_piece reference(packed_range range, bool single) {
    // The file marks relative parts while our flags mark absolute ones, hence the inversion. A
    // cell with only its column absolute gets flags 2, and a fully relative range gets 1+2+16+32 =
    // 51.
    const auto relative = [&](unsigned absolute_flag, unsigned bit) {
      return range.has(absolute_flag) ? 0U : bit;
    };
    unsigned flags =
        relative(range_flag::first_col_absolute, 1) | relative(range_flag::first_row_absolute, 2);
    code_piece piece;
    if (single) {
      piece.out.u8(wk3_op::cell).u8(flags);
      put_corner(piece.out, range.first());
      return piece;
    }
    flags |=
        relative(range_flag::last_col_absolute, 16) | relative(range_flag::last_row_absolute, 32);
    piece.out.u8(wk3_op::range).u8(flags);
    put_corner(piece.out, range.first());
    put_corner(piece.out, range.last());
    return piece;
  }

  // A longer name is refused, not shortened, since a shortened one could match another name.
  code_piece name(const name_node& name) {
    // The file keeps names of up to 15 characters.
    if (name.name.size() > 15) throw xls_refusal{"range name cut to 15 characters: " + name.name};
    code_piece piece;
    piece.out.u8(wk3_op::name).terminated_text(name.name);
    return piece;
  }

  code_piece operation(const expr_node& node) {
    if (const std::optional<binary_code> op = binary_of(node.op)) {
      code_piece left = operand(node.left, op->level);
      // The right side must bind tighter than the operator, because equal levels group from the
      // left: a-b-c needs no parentheses, but a-(b-c) does. The same holds for power.
      const code_piece right = operand(node.right, tighter(op->level));
      left.out.bytes(right.out.view()).u8(op->code);
      left.level = op->level;
      // left is reused as the buffer for the result, so its number must go; otherwise the year in
      // DATE(99+1,1,1) would be taken for 99.
      left.literal.reset();
      return left;
    }
    switch (node.op) {
      case expr_op::negate:
      case expr_op::plus:
        return prefix(node.right, node.op == expr_op::negate ? wk3_op::negate : wk3_op::plus,
                      lotus_level::prefix);
      case expr_op::logical_not:
        return prefix(node.right, wk3_op::logical_not, lotus_level::negation_of_logic);
      case expr_op::invalid_reference: {  // a reference that was deleted: @ERR
        code_piece piece;
        piece.out.u8(wk3_op::error_function);
        return piece;
      }
      // The node on the right only holds the two branches. All three parts are arguments of a
      // call, so they need no parentheses whatever their level.
      case expr_op::conditional: {  // a?b:c is @IF(a,b,c)
        const expr_node& branches = formula_[node.right];
        code_piece piece = this->node(node.left);
        piece.out.bytes(this->node(branches.left).out.view());
        piece.out.bytes(this->node(branches.right).out.view()).u8(wk3_op::if_function);
        piece.level = lotus_level::operand;
        piece.literal.reset();
        return piece;
      }
      // Written as a division by 100: 5% becomes 5, 100, divide, and binds like a product from
      // then on.
      case expr_op::percent: {
        code_piece piece = operand(node.right, lotus_level::product);
        piece.out.bytes(number_piece(100).out.view()).u8(wk3_op::divide);
        piece.level = lotus_level::product;
        piece.literal.reset();
        return piece;
      }
      default: throw xls_refusal{"Invalid operator : " + std::string{operator_symbol(node.op)}};
    }
  }

  // An operand at the same level or tighter stays bare: -a^b needs no parentheses, while -(a+b)
  // has them written before the negate opcode.
  code_piece prefix(node_index operand_index, std::uint8_t code, lotus_level level) {
    code_piece piece = operand(operand_index, level);
    piece.out.u8(code);
    piece.level = level;
    piece.literal.reset();
    return piece;
  }

  static std::string_view operator_symbol(expr_op op) {
    switch (op) {
      case expr_op::modulo: return "%";
      case expr_op::conditional: return "?";
      case expr_op::range: return "..";
      case expr_op::invalid_reference: return "ERR";
      default: return "#";
    }
  }

  code_piece call(const expr_node& node) {
    std::vector<code_piece> args;
    // Arguments form a chain: left is the argument and right the next link. The changes below must
    // come before the bytes are joined, as the order of the bytes is the order of the arguments.
    for (node_index at = node.right; at != no_node; at = formula_[at].right) {
      args.push_back(this->node(formula_[at].left));
    }
    const std::string_view name = node.function->name;
    if (name == "MATCH" && args.size() == 2) args.push_back(number_piece(0));
    // Only a plain number from 0 up to but not including 100 is expanded; a computed year is
    // written as it is.
    if (name == "DATE" && !args.empty() && args[0].literal && *args[0].literal >= 0 &&
        *args[0].literal < 100) {
      args[0] = number_piece(date_expand_year(static_cast<int>(*args[0].literal)));
    }
    if ((name == "PERCENTILE" || name == "PERCENTRANK") && args.size() >= 2) {
      std::swap(args[0], args[1]);
    }
    if ((name == "CUMIPMT" || name == "CUMPRINC" || name == "ACCRINT") && args.size() >= 3) {
      // Moves the third argument to the front: a, b, c, d becomes c, a, b, d. The decoder undoes
      // it with the indexes 1, 2, 0.
      std::rotate(args.begin(), args.begin() + 2, args.begin() + 3);
    }

    code_piece piece;
    for (const code_piece& arg : args) piece.out.bytes(arg.out.view());
    // The opcode table is asked before the add-in names, so a name found in both, such as FV, is
    // written as an opcode.
    const int opcode = wk3_fn_opcode(name);
    if (opcode >= 0) {
      // Never null here: a result of 0 or more from wk3_fn_opcode stands for an entry with a name.
      const wk3_fn_entry& entry = *wk3_function(opcode);
      if (!entry.counted && std::ssize(args) != entry.arguments) {
        throw xls_refusal{"invalid number of arguments"};
      }
      piece.out.u8(opcode);
      if (entry.counted) piece.out.u8(args.size());
    } else if (const std::optional<std::string_view> lotus = wk3_lotus_name(name)) {
      byte_writer block;
      // The block length includes the closing zero byte: for FACT it is 2+9+4+1+1 = 17. The
      // decoder reads the operands in this same order: argument count, length, block.
      block.u8(0x18).u8(0x01).text("@<<@123>>").text(*lotus).text("(").u8(0);
      piece.out.u8(wk3_add_in_call).u8(args.size()).u16(block.size()).bytes(block.view());
    } else {
      throw xls_refusal{"unsupported function reference"};
    }
    // The added 1 comes after the call, so the piece is a sum and gets parentheses under a tighter
    // operator, as in 2*MATCH(...).
    if (name == "MATCH") piece.out.bytes(number_piece(1).out.view()).u8(wk3_op::add);
    piece.level = name == "MATCH" ? lotus_level::sum : lotus_level::operand;
    return piece;
  }

  const formula_rec& formula_;
  int trace_level_;
};

}  // namespace

xls_encoding wk3_formula_code(const formula_rec& formula, int trace_level) {
  xls_encoding result;
  try {
    if (formula.root == no_node) throw xls_refusal{"Invalid operator : ="};
    code_piece piece = encoder{formula, trace_level}.node(formula.root);
    piece.out.u8(wk3_op::end);
    result.tokens = piece.out.take();
    if (result.tokens.size() > max_code) throw xls_refusal{"formula is too long"};
  } catch (const xls_refusal& refused) {
    // Tokens may already be filled when the length test throws, so they are cleared: a result has
    // an error or code, not both.
    result.tokens.clear();
    result.error = refused.text;
  }
  return result;
}

}  // namespace norvu::inline files
