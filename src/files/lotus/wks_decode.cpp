/*
 * Turns postfix formula code into text by running it on a stack of text pieces, each kept with the
 * level at which its outermost operator binds. Operands push a piece, operators and functions
 * replace their operands by the combined text, and exactly one piece must remain at the end
 * opcode. Errors are passed up as optional codes, where none means success, and the first one
 * stops the decoding. Relative references and range names are resolved against the formula's
 * place.
 */
#include "files/lotus/wks_decode.h"

#include <cmath>
#include <vector>

#include "engine/base/escape.h"
#include "engine/sheet/range.h"
#include "files/codec/names.h"
#include "files/codec/text_stack.h"
#include "files/lotus/wks_code.h"
#include "files/lotus/wks_functions.h"
#include "files/lotus/wks_symbols.h"

namespace norvu::inline files {

namespace {

struct binary_form {
  std::string_view text;
  infix_level binding;
};

std::optional<binary_form> binary_of(std::uint8_t opcode) {
  switch (opcode) {
    case wks_op::add: return binary_form{"+", infix_level::sum};
    case wks_op::subtract: return binary_form{"-", infix_level::sum};
    case wks_op::multiply: return binary_form{"*", infix_level::product};
    case wks_op::divide: return binary_form{"/", infix_level::product};
    case wks_op::equal: return binary_form{"=", infix_level::equality};
    case wks_op::not_equal: return binary_form{"<>", infix_level::equality};
    case wks_op::less_equal: return binary_form{"<=", infix_level::relation};
    case wks_op::greater_equal: return binary_form{">=", infix_level::relation};
    case wks_op::less: return binary_form{"<", infix_level::relation};
    case wks_op::greater: return binary_form{">", infix_level::relation};
    case wks_op::logical_and: return binary_form{"#AND#", infix_level::conjunction};
    case wks_op::logical_or: return binary_form{"#OR#", infix_level::disjunction};
    case wks_op::concatenate: return binary_form{"&", infix_level::ampersand};
    // Power is not listed because `step` hands it to the stack by a call of its own. None sends
    // the opcode on to the prefixes and then to the functions.
    default: return std::nullopt;
  }
}

std::string_view prefix_of(std::uint8_t opcode) {
  switch (opcode) {
    case wks_op::negate: return "-";
    case wks_op::plus: return "+";
    case wks_op::logical_not: return "#NOT#";
    default: return {};
  }
}

class formula_decoder {
 public:
  formula_decoder(byte_view code, const wks_formula_place& place) : code_{code}, place_{place} {}

  std::optional<wks_error> decode(std::string& text) {
    // The reader is checked twice for each opcode: before the step, for code that stops without an
    // end opcode, and after it, for operands that were cut short.
    for (;;) {
      const std::uint8_t opcode = code_.u8();
      if (!code_.ok()) return wks_error::bad_stack_entry;
      if (opcode == wks_op::end) break;
      if (const std::optional<wks_error> error = step(opcode)) return error;
      if (!code_.ok()) return wks_error::bad_stack_entry;
    }
    // Code that pushes 1 and 2 and ends without an operator leaves two pieces, and an immediate
    // end leaves none; both are refused.
    if (stack_.size() != 1) return wks_error::bad_stack_entry;
    text = "=" + stack_.result();
    if (text.size() > max_wks_formula_text) return wks_error::no_room_to_decode;
    return std::nullopt;
  }

 private:
  std::optional<wks_error> step(std::uint8_t opcode) {
    switch (opcode) {
      case wks_op::number: return number(code_.f64());
      case wks_op::integer: return number(code_.i16());
      case wks_op::cell: return cell();
      case wks_op::range: return range();
      case wks_op::string: return string();
      case wks_op::parentheses: return checked(stack_.parenthesise());
      case wks_op::power: return checked(stack_.power());
      default: break;
    }
    if (const std::optional<binary_form> form = binary_of(opcode)) {
      if (is_comparison(form->binding)) parenthesise_comparisons();
      return checked(stack_.binary(form->text, form->binding));
    }
    if (const std::string_view prefix = prefix_of(opcode); !prefix.empty()) {
      return checked(stack_.prefix(prefix));
    }
    if (const std::optional<wks_function> function = wks_function_by_opcode(opcode)) {
      return call(*function);
    }
    return wks_error::unsupported_function;
  }

  static bool is_comparison(infix_level level) {
    return level == infix_level::equality || level == infix_level::relation;
  }

  /// The format has one comparison to a level: code that compares a comparison had parentheses
  /// in its text, and our formula keeps them, so that it saves again.
  void parenthesise_comparisons() {
    if (stack_.size() < 2) return;
    // Both operands go back on the stack, so its depth is unchanged. A wrapped one now counts as a
    // plain operand: the code 1, 2, equal, 3, equal comes out as (1=2)=3.
    for (formula_piece& side : stack_.take(2)) {
      stack_.push(is_comparison(side.level) ? "(" + side.text + ")" : std::move(side.text),
                  is_comparison(side.level) ? infix_level::operand : side.level);
    }
  }

  static std::optional<wks_error> checked(bool done) {
    if (!done) return wks_error::bad_stack_entry;
    return std::nullopt;
  }

  std::optional<wks_error> number(double value) {
    if (!std::isfinite(value)) return wks_error::bad_number;
    stack_.push_number(value);
    return std::nullopt;
  }

  std::optional<wks_error> string() {
    const std::size_t start = code_.position();
    const std::string_view text = code_.terminated_text();
    // The NUL must be there.
    if (code_.position() != start + text.size() + 1) return wks_error::bad_stack_entry;
    stack_.push("\"" + str_escape(text, quote_style::escaped) + "\"");
    return std::nullopt;
  }

  std::optional<wks_error> call(const wks_function& function) {
    // A function with a variable number of arguments is followed by their count in one byte; for
    // the others the table gives it. The count is compared with the stack before anything is
    // taken.
    const std::size_t count = function.arguments == variable_arguments
                                  ? code_.u8()
                                  : static_cast<std::size_t>(function.arguments);
    if (!code_.ok() || count > stack_.size()) return wks_error::bad_stack_entry;
    std::vector<formula_piece> arguments = stack_.take(count);
    if (function.name == "DATE") text_full_year(arguments.front());

    stack_.push(text_call(function.name, arguments));
    return std::nullopt;
  }

  struct coordinate {
    int index = 0;
    bool relative = false;
  };

  coordinate column() {
    const std::uint16_t stored = code_.u16();
    if ((stored & wks_relative) == 0) return {stored, false};
    // The mask wraps the column at 256 and drops the flag bit as well. For a formula in column C,
    // index 2, a stored 0xBFFF gives 0xC001 & 0xFF = 1, which is column B, one to the left.
    return {(stored + place_.cell.col) & wks_max_col, true};
  }

  coordinate row() {
    const std::uint16_t stored = code_.u16();
    if ((stored & wks_relative) == 0) return {stored, false};
    // The file counts rows from 0, our addresses from 1. The flag needs no masking, as 0x8000 is a
    // multiple of either modulus: in row 6 a stored 0xBFFF gives (49151 + 5) % 8192 = 4, which is
    // row 5, one up.
    const int own = place_.cell.row - 1;
    return {(stored + own) % wks_row_modulus(place_.version), true};
  }

  /// Our address of the next corner, with its "$" flags as those of a first corner.
  std::optional<wks_error> corner(cell_address& at, unsigned& flags) {
    const coordinate col = column();
    const coordinate row = this->row();
    // Relative coordinates have been wrapped into range already, so these checks are for absolute
    // ones: a column stored as 256 without the flag is refused.
    if (col.index > wks_max_col) return wks_error::column_beyond_iv;
    if (row.index > wks_max_row) return wks_error::row_beyond_8192;
    at = {row.index + 1, col.index};
    flags = (col.relative ? 0 : range_flag::first_col_absolute) |
            (row.relative ? 0 : range_flag::first_row_absolute);
    return std::nullopt;
  }

  std::optional<wks_error> cell() {
    cell_address at;
    unsigned flags = 0;
    if (const std::optional<wks_error> error = corner(at, flags)) return error;
    stack_.push(range_to_text(range_make_cell(at, flags)));
    return std::nullopt;
  }

  std::optional<wks_error> range() {
    cell_address first;
    cell_address last;
    unsigned first_flags = 0;
    unsigned last_flags = 0;
    if (const std::optional<wks_error> error = corner(first, first_flags)) return error;
    if (const std::optional<wks_error> error = corner(last, last_flags)) return error;
    if (const wks_symbol* name = range_name(first, last)) {
      // The name replaces both corners, and their relative or absolute flags go with them.
      stack_.push(name->name);
    } else {
      // Each corner is printed as a cell of its own, which is why `corner` sets the flags of a
      // first corner for the last one too.
      stack_.push(range_to_text(range_make_cell(first, first_flags)) + ".." +
                  range_to_text(range_make_cell(last, last_flags)));
    }
    return std::nullopt;
  }

  /// The file's name of exactly these cells, unless our formulas would read it as other cells.
  const wks_symbol* range_name(cell_address first, cell_address last) const {
    if (place_.names == nullptr) return nullptr;
    const wks_symbol* name =
        wks_sym_find_range(*place_.names, first.col, first.row - 1, last.col, last.row - 1);
    return name != nullptr && codec_reads_as_name(name->name) ? name : nullptr;
  }

  byte_reader code_;
  // Held by reference, so the place must outlive the decoder; `wksfr` uses the decoder only within
  // its own call.
  const wks_formula_place& place_;
  text_stack stack_;
};

}  // namespace

std::optional<wks_error> wksfr(byte_view code, const wks_formula_place& place, std::string& text) {
  return formula_decoder{code, place}.decode(text);
}

}  // namespace norvu::inline files
