#include "files/lotus/wks_decode.h"

#include <cmath>
#include <vector>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "files/lotus/wks_code.h"
#include "files/lotus/wks_functions.h"
#include "files/lotus/wks_names.h"

namespace {

/// How loosely our parser (Lotus Mode) binds the top operator of a text, loosest first.
enum class level {
  disjunction,
  conjunction,
  ampersand,
  equality,
  relation,
  sum,
  product,
  prefix,
  power,
  operand,
};

struct piece {
  std::string text;
  level binding = level::operand;
  std::optional<double> literal{};  ///< for a text that is just a number
};

struct binary_form {
  std::string_view text;
  level binding;
};

std::optional<binary_form> binary_of(std::uint8_t opcode) {
  switch (opcode) {
    case wks_op::add: return binary_form{"+", level::sum};
    case wks_op::subtract: return binary_form{"-", level::sum};
    case wks_op::multiply: return binary_form{"*", level::product};
    case wks_op::divide: return binary_form{"/", level::product};
    case wks_op::power: return binary_form{"^", level::power};
    case wks_op::equal: return binary_form{"=", level::equality};
    case wks_op::not_equal: return binary_form{"<>", level::equality};
    case wks_op::less_equal: return binary_form{"<=", level::relation};
    case wks_op::greater_equal: return binary_form{">=", level::relation};
    case wks_op::less: return binary_form{"<", level::relation};
    case wks_op::greater: return binary_form{">", level::relation};
    case wks_op::logical_and: return binary_form{"#AND#", level::conjunction};
    case wks_op::logical_or: return binary_form{"#OR#", level::disjunction};
    case wks_op::concatenate: return binary_form{"&", level::ampersand};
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

/// The piece's text, in parentheses unless it binds at least as tightly as `wanted`.
std::string at_least(const piece& operand, level wanted) {
  if (operand.binding >= wanted) return operand.text;
  return "(" + operand.text + ")";
}

class formula_decoder {
 public:
  formula_decoder(byte_view code, const wks_formula_place& place) : code_{code}, place_{place} {}

  std::optional<wks_error> decode(std::string& text) {
    for (;;) {
      const std::uint8_t opcode = code_.u8();
      if (!code_.ok()) return wks_error::bad_stack_entry;
      if (opcode == wks_op::end) break;
      if (const std::optional<wks_error> error = step(opcode)) return error;
      if (!code_.ok()) return wks_error::bad_stack_entry;
    }
    if (stack_.size() != 1) return wks_error::bad_stack_entry;
    text = "=" + stack_.back().text;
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
      case wks_op::parentheses: return parentheses();
      default: break;
    }
    if (const std::optional<binary_form> form = binary_of(opcode)) return binary(*form);
    if (const std::string_view prefix = prefix_of(opcode); !prefix.empty()) return unary(prefix);
    if (const std::optional<wks_function> function = wks_function_by_opcode(opcode)) {
      return call(*function);
    }
    return wks_error::unsupported_function;
  }

  std::optional<wks_error> number(double value) {
    if (!std::isfinite(value)) return wks_error::bad_number;
    stack_.push_back({number_text_exact(value), value < 0 ? level::prefix : level::operand, value});
    return std::nullopt;
  }

  std::optional<wks_error> string() {
    const std::size_t start = code_.position();
    const std::string_view text = code_.terminated_text();
    // The NUL must be there.
    if (code_.position() != start + text.size() + 1) return wks_error::bad_stack_entry;
    stack_.push_back({"\"" + str_escape(text, quote_style::escaped) + "\""});
    return std::nullopt;
  }

  std::optional<wks_error> parentheses() {
    if (stack_.empty()) return wks_error::bad_stack_entry;
    piece& inner = stack_.back();
    inner = {"(" + inner.text + ")"};
    return std::nullopt;
  }

  std::optional<wks_error> binary(const binary_form& form) {
    if (stack_.size() < 2) return wks_error::bad_stack_entry;
    const piece right = std::move(stack_.back());
    stack_.pop_back();
    piece& left = stack_.back();
    // The power groups from the left and takes no prefix on its right; the others group from
    // the left.
    const level right_level = form.binding == level::power
                                  ? level::operand
                                  : static_cast<level>(static_cast<int>(form.binding) + 1);
    left = {at_least(left, form.binding) + std::string{form.text} + at_least(right, right_level),
            form.binding};
    return std::nullopt;
  }

  std::optional<wks_error> unary(std::string_view prefix) {
    if (stack_.empty()) return wks_error::bad_stack_entry;
    piece& operand = stack_.back();
    operand = {std::string{prefix} + at_least(operand, level::power), level::prefix};
    return std::nullopt;
  }

  std::optional<wks_error> call(const wks_function& function) {
    const std::size_t count = function.arguments == variable_arguments
                                  ? code_.u8()
                                  : static_cast<std::size_t>(function.arguments);
    if (!code_.ok() || count > stack_.size()) return wks_error::bad_stack_entry;
    const auto first = stack_.end() - static_cast<std::ptrdiff_t>(count);
    if (function.name == "DATE") full_year(*first);

    std::string text = "@" + std::string{function.name} + "(";
    for (auto argument = first; argument != stack_.end(); ++argument) {
      if (argument != first) text += ',';
      text += argument->text;
    }
    text += ')';
    stack_.erase(first, stack_.end());
    stack_.push_back({std::move(text)});
    return std::nullopt;
  }

  /// A year of two digits means one of the 1900s in these files, but one of ours in a formula.
  static void full_year(piece& year) {
    if (!year.literal || *year.literal < 0 || *year.literal >= 100) return;
    if (*year.literal != std::floor(*year.literal)) return;
    year = {number_text_exact(*year.literal + 1900)};
  }

  struct coordinate {
    int index = 0;
    bool relative = false;
  };

  coordinate column() {
    const std::uint16_t stored = code_.u16();
    if ((stored & wks_relative) == 0) return {stored, false};
    return {(stored + place_.cell.col) & wks_max_col, true};
  }

  coordinate row() {
    const std::uint16_t stored = code_.u16();
    if ((stored & wks_relative) == 0) return {stored, false};
    const int own = place_.cell.row - 1;
    return {(stored + own) % wks_row_modulus(place_.version), true};
  }

  /// Our address of the next corner, with its "$" flags as those of a first corner.
  std::optional<wks_error> corner(cell_address& at, unsigned& flags) {
    const coordinate col = column();
    const coordinate row = this->row();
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
    stack_.push_back({range_to_text(range_make_cell(at, flags))});
    return std::nullopt;
  }

  std::optional<wks_error> range() {
    cell_address first;
    cell_address last;
    unsigned first_flags = 0;
    unsigned last_flags = 0;
    if (const std::optional<wks_error> error = corner(first, first_flags)) return error;
    if (const std::optional<wks_error> error = corner(last, last_flags)) return error;
    const packed_range block{first, last, first_flags | last_flags << 2};
    const std::string* name = place_.names != nullptr ? place_.names->find(block) : nullptr;
    stack_.push_back({name != nullptr ? *name
                                      : range_to_text(range_make_cell(first, first_flags)) + ".." +
                                            range_to_text(range_make_cell(last, last_flags))});
    return std::nullopt;
  }

  byte_reader code_;
  const wks_formula_place& place_;
  std::vector<piece> stack_;
};

}  // namespace

std::optional<wks_error> wks_decode_formula(byte_view code, const wks_formula_place& place,
                                            std::string& text) {
  return formula_decoder{code, place}.decode(text);
}
