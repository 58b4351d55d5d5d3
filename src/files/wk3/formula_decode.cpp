/*
 * Rebuilds formula text from WK3 code, which is postfix: operands come first, and the operator or
 * function that uses them follows. code_walk reads one opcode at a time; operands push their text
 * on the stack, while operators and calls replace the texts on top by a combined one. A step that
 * fails ends the walk, and wk3_formula_text then returns none rather than part of a formula.
 */
#include "files/wk3/formula_decode.h"

#include <cmath>

#include "engine/base/escape.h"
#include "engine/sheet/address.h"
#include "files/codec/job.h"
#include "files/codec/text_stack.h"
#include "files/wk3/decode_call.h"
#include "files/wk3/functions.h"
#include "files/wk3/numbers.h"

namespace norvu::inline files {

namespace {

struct binary_token {
  std::string_view text;
  infix_level level;
};

// Power is not listed because step hands it to stack_.power(); an opcode without an entry goes on
// to the switch in step.
std::optional<binary_token> binary_of(unsigned opcode) {
  using enum infix_level;
  switch (opcode) {
    case wk3_op::add: return binary_token{"+", sum};
    case wk3_op::subtract: return binary_token{"-", sum};
    case wk3_op::multiply: return binary_token{"*", product};
    case wk3_op::divide: return binary_token{"/", product};
    case wk3_op::equal: return binary_token{"=", equality};
    case wk3_op::not_equal: return binary_token{"<>", equality};
    case wk3_op::less_equal: return binary_token{"<=", relation};
    case wk3_op::greater_equal: return binary_token{">=", relation};
    case wk3_op::less: return binary_token{"<", relation};
    case wk3_op::greater: return binary_token{">", relation};
    case wk3_op::logical_and: return binary_token{"#AND#", conjunction};
    case wk3_op::logical_or: return binary_token{"#OR#", disjunction};
    case wk3_op::concatenate: return binary_token{"&", ampersand};
    default: return std::nullopt;
  }
}

class code_walk {
 public:
  code_walk(byte_view code, const wk3_name_lookup& names, int trace_level)
      : in_{code}, names_{names}, trace_level_{trace_level} {}

  bool run() {
    while (in_.ok() && !in_.at_end()) {
      const unsigned opcode = in_.u8();
      codec_tracef(trace_level_, 0, " {}", wk3_opcode_name(opcode));
      if (opcode == wk3_op::end) break;
      if (!step(opcode)) return false;
    }
    // Exactly one piece must remain: empty code leaves none, and operands that no operator took
    // leave more. Code that stops without the end opcode is accepted as long as the reader is
    // still ok.
    return in_.ok() && stack_.size() == 1;
  }

  std::string result() const { return stack_.result(); }

 private:
  bool step(unsigned opcode) {
    if (const std::optional<binary_token> op = binary_of(opcode)) {
      return stack_.binary(op->text, op->level);
    }
    switch (opcode) {
      case wk3_op::number: return number(wk3_read_extended(in_));
      case wk3_op::cell: return cell();
      case wk3_op::range: return range();
      case wk3_op::parentheses: return stack_.parenthesise();
      case wk3_op::small_number: return number(wk3_small_number(in_.u16()));
      case wk3_op::string: return string();
      case wk3_op::name:
      case wk3_op::absolute_name: return name(opcode == wk3_op::absolute_name);
      // The three error operands push nothing; their bytes are skipped so that the reader stands
      // at the next opcode. Code with such an operand alone ends with an empty stack and gives no
      // text.
      case wk3_op::error_range: in_.skip(4); return in_.ok();
      case wk3_op::error_cell: in_.skip(5); return in_.ok();
      case wk3_op::error_constant: in_.skip(10); return in_.ok();
      case wk3_op::database_field:
      case wk3_op::database_offset: return true;
      case wk3_op::negate: return stack_.prefix("-");
      case wk3_op::power: return stack_.power();
      case wk3_op::logical_not: return stack_.prefix("#NOT#");
      case wk3_op::plus: return stack_.prefix("+");
      default:
        return opcode >= wk3_first_function && in_.ok() &&
               wk3_decode_call(stack_, opcode, in_, trace_level_);
    }
  }

  // The value is read before this body runs, so the ok test also catches a number cut short by the
  // end of the code.
  bool number(double value) {
    if (!in_.ok() || !std::isfinite(value)) return false;
    stack_.push_number(value);
    return true;
  }

  /// Flags: bit 0 the column is relative, bit 1 the row (bit 2 the sheet); the last corner has
  /// the same bits from bit 4 on.
  std::optional<std::string> corner(unsigned flags, int shift) {
    // Rows are stored from 0, so a stored 4 is row 5. Row, sheet and column must be read in this
    // order.
    const int row = in_.u16() + 1;
    const unsigned sheet = in_.u8();
    const int col = in_.u8();
    if (!in_.ok() || sheet != 0 || row > max_row) return std::nullopt;
    // A set bit means relative, so "$" goes with a clear one. Range flags of 51 give 3 at shift 0
    // and 3 at shift 4: no "$" in either corner.
    std::string text = flags >> shift & 1 ? "" : "$";
    text += col_name(col);
    if (!(flags >> shift & 2)) text += '$';
    return text += std::to_string(row);
  }

  bool cell() {
    const unsigned flags = in_.u8();
    const std::optional<std::string> text = corner(flags, 0);
    if (!text) return false;
    stack_.push(*text);
    return true;
  }

  bool range() {
    const unsigned flags = in_.u8();
    const std::optional<std::string> first = corner(flags, 0);
    const std::optional<std::string> last = corner(flags, 4);
    if (!first || !last) return false;
    stack_.push(*first + ".." + *last);
    return true;
  }

  bool string() {
    const std::string_view text = in_.terminated_text();
    if (!in_.ok()) return false;
    stack_.push("\"" + str_escape(text, quote_style::escaped) + "\"");
    return true;
  }

  bool name(bool absolute) {
    std::string_view text = in_.terminated_text();
    if (absolute && text.starts_with('$')) text.remove_prefix(1);
    // Without a lookup function each name is refused; calling an empty std::function would throw.
    const std::optional<std::string> ours = names_ ? names_(text) : std::nullopt;
    if (!in_.ok() || !ours) return false;
    stack_.push(*ours);
    return true;
  }

  byte_reader in_;
  // Held by reference, so the lookup must outlive the walk; the walk is a local of
  // wk3_formula_text, which keeps this true.
  const wk3_name_lookup& names_;
  int trace_level_;
  text_stack stack_;
};

}  // namespace

std::optional<std::string> wk3_formula_text(byte_view code, const wk3_name_lookup& names,
                                            int trace_level) {
  code_walk walk{code, names, trace_level};
  if (!walk.run()) return std::nullopt;
  return walk.result();
}

}  // namespace norvu::inline files
