/*
 * Rebuilds infix formula text from BIFF4 tokens, which come in postfix order. A walk takes one
 * token code at a time, folds its class away and dispatches on it: operands push text on a stack,
 * while operators and calls combine the texts already there. The walk succeeds when the bytes end
 * exactly where a token ends and one text is left. Constructs that our formulas lack can still
 * yield text, but they set a flag that travels with the result.
 */
#include "files/excel/formula_decode.h"

#include <string_view>

#include "engine/base/escape.h"
#include "engine/sheet/address.h"
#include "files/codec/job.h"
#include "files/codec/text_stack.h"
#include "files/excel/decode_call.h"
#include "files/excel/error_codes.h"
#include "files/excel/tokens.h"

namespace norvu::inline files {

namespace {

struct binary_token {
  std::string_view text;
  infix_level level;
  bool foreign = false;
};

/// Excel's binary operators 0x03..0x11. Intersection, union and range have no counterpart of
/// ours: their text is one that our parser refuses.
std::optional<binary_token> binary_of(unsigned code) {
  using enum infix_level;
  switch (code) {
    case xls_token::add: return binary_token{"+", sum};
    case xls_token::subtract: return binary_token{"-", sum};
    case xls_token::multiply: return binary_token{"*", product};
    case xls_token::divide: return binary_token{"/", product};
    case xls_token::concatenate: return binary_token{"&", ampersand};
    case xls_token::less: return binary_token{"<", relation};
    case xls_token::less_equal: return binary_token{"<=", relation};
    case xls_token::equal: return binary_token{"=", equality};
    case xls_token::greater_equal: return binary_token{">=", relation};
    case xls_token::greater: return binary_token{">", relation};
    case xls_token::not_equal: return binary_token{"<>", equality};
    // These three set `foreign`, which the walk gathers into its result. They are combined like
    // the other operators, so the walk goes on and the text is complete.
    case xls_token::intersection: return binary_token{" ", percent, true};
    case xls_token::list: return binary_token{",", percent, true};
    case xls_token::span: return binary_token{":", percent, true};
    default: return std::nullopt;
  }
}

/// Folds the value and array classes of a token onto its reference class.
unsigned base_code(unsigned code) {
  if (code < 0x20) return code;
  // A value class code has bit 0x40 without 0x20, so 0x44 first becomes 0x64 and then, modulo 64,
  // 0x24. The array class code 0x64 ends at 0x24 as well.
  if (code & 0x40) code |= 0x20;
  return code % 64;
}

// Serves a single walk over one token string. It keeps a reference to the name tables, so these
// must outlive it.
class token_walk {
 public:
  token_walk(byte_view tokens, const xls_name_tables& names, int trace_level)
      : in_{tokens}, names_{names}, trace_level_{trace_level} {}

  // Stops at the first token that a step refuses. Empty input fails too, because the stack then
  // holds no text instead of one.
  bool run() {
    while (in_.ok() && !in_.at_end()) {
      const unsigned code = in_.u8();
      codec_tracef(trace_level_, 10, " {:02X} {:02X}H", code, base_code(code));
      if (!step(base_code(code))) return false;
    }
    return in_.ok() && stack_.size() == 1;
  }

  // Meaningful only after `run` has returned true.
  xls_decoded result() const { return {stack_.result(), foreign_}; }

 private:
  // Expects a code folded by `base_code`. A case must consume exactly the bytes that belong to its
  // token, or the next of them would be taken for a token code.
  bool step(unsigned code) {
    if (const std::optional<binary_token> op = binary_of(code)) {
      foreign_ = foreign_ || op->foreign;
      return stack_.binary(op->text, op->level);
    }
    switch (code) {
      case xls_token::power: return stack_.power();
      case xls_token::unary_plus: return stack_.prefix("+");
      case xls_token::unary_minus: return stack_.prefix("-");
      case xls_token::percent: return stack_.percent();
      case xls_token::parentheses: return stack_.parenthesise();
      case xls_token::missing_argument: return push("");
      case xls_token::string: return string();
      case xls_token::attribute: return attribute();
      case xls_token::external_begin: return external(true, 10);
      case xls_token::external_end: return external(false, 4);
      case xls_token::error: return error(in_.u8());
      case xls_token::boolean: return push(in_.u8() != 0 ? "@TRUE" : "@FALSE");
      case xls_token::integer: return push(std::to_string(in_.u16()));
      case xls_token::number: return number(in_.f64());
      case xls_token::function: return call(in_.u16(), std::nullopt);
      case xls_token::variable_function: {
        // The count precedes the function number, so it needs a statement of its own to be read
        // first. Its top bit is masked off: 0x83 means 3 arguments.
        const unsigned count = in_.u8() & 0x7F;
        return call(in_.u16(), count);
      }
      case xls_token::name: return name();
      case xls_token::cell:
      case xls_token::name_cell: return cell();
      case xls_token::area:
      case xls_token::name_area: return area();
      case 0x26:
      case 0x27:
      case 0x28: return skip(6);  // the memory tokens only announce the tokens that follow
      case 0x29:
      case 0x2E:
      case 0x2F: return skip(2);
      case xls_token::deleted_cell:
        // The three bytes match the row word and column byte of a cell; the deleted area below
        // skips the six bytes of an area.
        return skip(3) && push("??");  // a deleted cell is our invalid reference
      case xls_token::deleted_area: return skip(6) && push("??");
      case xls_token::shared_formula:
      case xls_token::table: return foreign(skip(4));
      case xls_token::array: return foreign(skip(7) && push("{}"));
      default: return false;
    }
  }

  /// Marks a token that has no counterpart of ours.
  bool foreign(bool read) {
    foreign_ = true;
    return read;
  }

  bool skip(std::size_t length) {
    in_.skip(length);
    return in_.ok();
  }

  // Returns the reader's state, so callers can read straight into the argument: after a short read
  // the text is pushed, but the walk ends.
  bool push(std::string text) {
    stack_.push(std::move(text));
    return in_.ok();
  }

  /// #REF! is our invalid reference; the other errors have no text of ours.
  bool error(unsigned code) {
    return push(code == 0x17 ? std::string{"??"} : std::string{xls_error_text(code)});
  }

  bool number(double value) {
    // Checked before the push, so that the value of a short read does not reach the stack.
    if (!in_.ok()) return false;
    stack_.push_number(value);
    return true;
  }

  bool string() {
    const std::string_view text = in_.text(in_.u8());
    return push("\"" + str_escape(text, quote_style::escaped) + "\"");
  }

  bool attribute() {
    const unsigned options = in_.u8();
    const unsigned count = in_.u16();
    // Bit 0x04 announces a jump table of count + 1 two-byte offsets: a count of 3 skips 8 bytes.
    if (options & 0x04) in_.skip(2 * (count + 1));
    // Without bit 0x10 the attribute adds nothing to the text. With it, the attribute is a SUM of
    // the one operand on top of the stack.
    if (!(options & 0x10)) return in_.ok();
    if (stack_.empty()) return false;
    const formula_piece argument = stack_.take(1).front();
    return push("@SUM(" + argument.text + ")");
  }

  bool external(bool inside, std::size_t length) {
    in_.skip(length);
    // Stays in force until the closing token, so a name token between the two is looked up among
    // the external names.
    external_ = inside;
    return in_.ok();
  }

  bool name() {
    const unsigned index = in_.u16();
    in_.skip(8);
    const std::vector<std::string>& table = external_ ? names_.external_names : names_.names;
    // Indexes are 1-based, so 0 is no name and the last valid index equals the table's size.
    if (index == 0 || index > table.size() || table[index - 1].empty()) return false;
    return push(table[index - 1]);
  }

  bool cell() {
    const unsigned row = in_.u16();
    const unsigned col = in_.u8();
    return push(xls_cell_text(row, col));
  }

  bool area() {
    // Both row words precede both column bytes, so the corners cannot be read one after the other.
    const unsigned first_row = in_.u16(), last_row = in_.u16();
    const unsigned first_col = in_.u8(), last_col = in_.u8();
    return push(xls_cell_text(first_row, first_col) + ".." + xls_cell_text(last_row, last_col));
  }

  bool call(unsigned number, std::optional<unsigned> count) {
    // Bit 15 is not part of the function number. An absent count means a function with a fixed
    // number of arguments.
    return in_.ok() && xls_decode_call(stack_, number & 0x7FFF, count, trace_level_);
  }

  byte_reader in_;
  const xls_name_tables& names_;
  int trace_level_;
  text_stack stack_;
  bool external_ = false;
  bool foreign_ = false;
};

}  // namespace

// Column 1 with row word 0xC006 gives "B7", with 0x8006 "$B7" and with 0x0006 "$B$7": a clear bit
// means absolute, and the stored row is 0-based.
std::string xls_cell_text(unsigned row_word, unsigned col) {
  std::string text;
  if (!(row_word & xls_col_relative)) text += '$';
  text += col_name(static_cast<int>(col));
  if (!(row_word & xls_row_relative)) text += '$';
  return text += std::to_string((row_word & xls_row_bits) + 1);
}

std::optional<xls_decoded> xls_formula_text(byte_view tokens, const xls_name_tables& names,
                                            int trace_level) {
  token_walk walk{tokens, names, trace_level};
  if (!walk.run()) return std::nullopt;
  return walk.result();
}

}  // namespace norvu::inline files
