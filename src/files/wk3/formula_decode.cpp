#include "files/wk3/formula_decode.h"

#include <cmath>

#include "engine/sheet/address.h"
#include "files/codec/job.h"
#include "files/codec/text_stack.h"
#include "files/wk3/decode_call.h"
#include "files/wk3/functions.h"
#include "files/wk3/numbers.h"

namespace {

constexpr unsigned op_return = 3;

struct binary_token {
  std::string_view text;
  infix_level level;
};

std::optional<binary_token> binary_of(unsigned opcode) {
  using enum infix_level;
  switch (opcode) {
    case 15: return binary_token{"+", sum};
    case 16: return binary_token{"-", sum};
    case 17: return binary_token{"*", product};
    case 18: return binary_token{"/", product};
    case 20: return binary_token{"=", equality};
    case 21: return binary_token{"<>", equality};
    case 22: return binary_token{"<=", relation};
    case 23: return binary_token{">=", relation};
    case 24: return binary_token{"<", relation};
    case 25: return binary_token{">", relation};
    case 26: return binary_token{"#AND#", conjunction};
    case 27: return binary_token{"#OR#", disjunction};
    case 30: return binary_token{"&", ampersand};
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
      if (opcode == op_return) break;
      if (!step(opcode)) return false;
    }
    return in_.ok() && stack_.size() == 1;
  }

  std::string result() const { return stack_.result(); }

 private:
  bool step(unsigned opcode) {
    if (const std::optional<binary_token> op = binary_of(opcode)) {
      return stack_.binary(op->text, op->level);
    }
    switch (opcode) {
      case 0: return number(wk3_read_extended(in_));
      case 1: return cell();
      case 2: return range();
      case 4: return stack_.parenthesise();
      case 5: return number(wk3_small_number(in_.u16()));
      case 6: return string();
      case 7:
      case 8: return name(opcode == 8);
      case 9: in_.skip(4); return in_.ok();
      case 10: in_.skip(5); return in_.ok();
      case 11: in_.skip(10); return in_.ok();
      case 12:
      case 13: return true;
      case 14: return stack_.prefix("-");
      case 19: return stack_.power();
      case 28: return stack_.prefix("#NOT#");
      case 29: return stack_.prefix("+");
      default:
        return opcode >= 31 && in_.ok() && wk3_decode_call(stack_, opcode, in_, trace_level_);
    }
  }

  bool number(double value) {
    if (!in_.ok() || !std::isfinite(value)) return false;
    stack_.push_number(value);
    return true;
  }

  /// Flags: bit 0 the column is relative, bit 1 the row (bit 2 the sheet); the last corner has
  /// the same bits from bit 4 on.
  std::optional<std::string> corner(unsigned flags, int shift) {
    const int row = in_.u16() + 1;
    const unsigned sheet = in_.u8();
    const int col = in_.u8();
    if (!in_.ok() || sheet != 0 || row > max_row) return std::nullopt;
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
    if (!in_.ok() || text.find('"') != std::string_view::npos) return false;
    stack_.push("\"" + std::string{text} + "\"");
    return true;
  }

  bool name(bool absolute) {
    std::string_view text = in_.terminated_text();
    if (absolute && text.starts_with('$')) text.remove_prefix(1);
    const std::optional<std::string> ours = names_ ? names_(text) : std::nullopt;
    if (!in_.ok() || !ours) return false;
    stack_.push(*ours);
    return true;
  }

  byte_reader in_;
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
