/*
 * Writes a formula back as text by walking its nodes from the root. `print` starts each part
 * through `after`, which adds a separator and calls `operand`; `operand` adds parentheses, and
 * `bare` picks the routine for the kind of node, which comes back to `operand` for its children.
 * The text gathers in one string, and some routines look at its end to decide what to add.
 * Function names also follow the notation that `notation_get` returns.
 */
#include "engine/formula/printer.h"

#include <cmath>
#include <utility>

#include "engine/base/escape.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/formula/function_row.h"
#include "engine/formula/operator_syntax.h"
#include "engine/sheet/names.h"

namespace norvu::inline engine {

namespace {

/// Fifteen digits round the very largest numbers up to one that no longer reads back.
constexpr double largest_shown_number = 1.79769313486231e308;

std::string function_name_in_case(std::string_view name) {
  return notation_get().lower_case ? str_to_lower(name) : std::string{name};
}

/// Follows the notation, unless the name reads back in the other form only: "@" and "AB1" need
/// their at sign, and "A.B" cannot have one.
bool takes_at_sign(std::string_view name) {
  // After an at sign the scanner reads letters, digits, "_" and "@", so a dot or a dollar sign
  // would cut the name short.
  if (notation_get().at_sign) return name.find_first_of(".$") == std::string_view::npos;
  return !expr_is_token(name, expr_token_code::name);
}

/// Copies the text, but for a backslash where the string would otherwise end early or not at all.
void append_raw_string(std::string& out, std::string_view text) {
  bool escaped = false;
  for (const char c : text) {
    if (c == '"' && !escaped) out += '\\';
    out += c;
    // A second backslash in a row cancels the first, so a quote after two of them still gets one
    // of its own. A quote after a single backslash passes unchanged.
    escaped = c == '\\' && !escaped;
  }
  if (escaped) out += '\\';
}

class formula_printer {
 public:
  formula_printer(const formula_rec& formula, number_digits digits, formula_syntax syntax)
      : formula_{formula},
        dialect_{syntax.dialect},
        digits_{digits},
        final_strings_{syntax.strings == text_form::final} {}

  std::string print() {
    after('=', formula_.root);
    after(';', formula_.constraint);
    if (native()) {
      char separator = '\\';
      // Printing a listed reference does not follow its `right`, so the loop can use it as the
      // link to the next: "\A1,B2".
      for (node_index at = formula_.references; at != no_node; at = formula_[at].right) {
        after(std::exchange(separator, ','), at);
      }
      if (formula_.comment != formula_rec::no_text) {
        out_.append("//").append(formula_.texts[formula_.comment]);
      }
    }
    return std::move(out_);
  }

 private:
  bool native() const { return dialect_ == formula_dialect::native; }

  /// Prints nothing for `no_node`.
  void after(char separator, node_index index) {
    if (index == no_node) return;
    out_ += separator;
    operand(index);
  }

  void operand(node_index index, bool force_parentheses = false) {
    const expr_node& node = formula_[index];
    // Parentheses come from the flag and not from operator strength, so code that rebuilds a tree
    // must set it where the grouping needs it.
    const bool parenthesised = node.parenthesised || force_parentheses;
    if (parenthesised) out_ += '(';
    bare(node);
    if (parenthesised) out_ += ')';
  }

  void bare(const expr_node& node) {
    switch (node.kind) {
      case node_kind::operation: return operation(node);
      case node_kind::number: return number(node);
      case node_kind::string: return string(formula_.texts[node.text]);
      case node_kind::cell:
      case node_kind::range: return address(node.range);
      case node_kind::named_cell:
      case node_kind::named_range: out_ += node.name->name; return;
      case node_kind::call: return call(node);
      case node_kind::offset: return offset(node);
      case node_kind::argument: operand(node.left); return after(',', node.right);
      case node_kind::branches: operand(node.left); return after(':', node.right);
    }
  }

  void operation(const expr_node& node) {
    if (node.op == expr_op::invalid_reference) return invalid_reference();
    if (node.op == expr_op::range && native()) return range_operation(node);
    const bool postfix = node.op == expr_op::percent;
    // A percent operation holds its operand on the right though it is written first. A prefix
    // operation has nothing on the left, so nothing precedes its sign.
    const node_index before = postfix ? node.right : node.left;
    if (before != no_node) operand(before);
    out_ += operator_text(node.op, dialect_);
    if (!postfix) operand(node.right);
  }

  void invalid_reference() {
    // The scanner would join the "?" of a conditional to the first of these two.
    if (native() && out_.ends_with('?')) out_ += ' ';
    out_ += operator_text(expr_op::invalid_reference, dialect_);
  }

  void range_operation(const expr_node& node) {
    const expr_node& first = formula_[node.left];
    const expr_node& last = formula_[node.right];
    // The parser takes one pair of dots after an operand, so a range standing beside them goes in
    // parentheses: "(A1..B2)..C3".
    operand(node.left, first.kind == node_kind::range);
    // A name would swallow the dots.
    if (first.is_name()) out_ += ' ';
    out_ += operator_text(node.op, dialect_);
    operand(node.right, last.kind == node_kind::range);
    // `range_end` refuses an at-sign function without parentheses, so a call that printed none
    // gets an empty pair.
    if (last.kind == node_kind::call && !out_.ends_with(')')) out_ += "()";
  }

  void number(const expr_node& node) {
    if (node.hex && native()) return number_append_hex(out_, node.number);
    expr_append_number(out_, node.number, digits_);
  }

  void string(std::string_view text) {
    out_ += '"';
    if (final_strings_) {
      append_raw_string(out_, text);
    } else {
      str_append_escaped(out_, text, quote_style::escaped);
    }
    out_ += '"';
  }

  void address(packed_range range) {
    if (!range.valid()) return invalid_reference();
    out_ += range_to_text(range);
  }

  void call(const expr_node& node) {
    const bool at_sign = takes_at_sign(node.function->name);
    if (at_sign) out_ += '@';
    out_ += function_name_in_case(node.function->name);
    // The forced parentheses enclose the whole chain of arguments, since each link prints the next
    // from inside. Without an at sign, an empty pair keeps the call from reading back as a range
    // name.
    if (node.right != no_node) {
      operand(node.right, true);
    } else if (!at_sign) {
      out_ += "()";
    }
  }

  void offset(const expr_node& node) {
    out_ += '#';
    if (node.left == no_node) return;
    after('{', node.left);
    after(',', node.right);
    out_ += '}';
  }

  const formula_rec& formula_;
  formula_dialect dialect_;
  number_digits digits_;
  bool final_strings_;
  std::string out_;
};

}  // namespace

void expr_append_number(std::string& out, double number, number_digits digits) {
  // The largest double, about 1.7976931348623157e308, would round to 1.79769313486232e308 and
  // overflow when read, so it is printed exactly.
  if (digits == number_digits::exact || std::abs(number) > largest_shown_number) {
    number_append_exact(out, number);
  } else {
    number_append_general(out, number);
  }
}

std::string expr_print_formula(const formula_rec& formula, number_digits digits,
                               formula_syntax syntax) {
  return formula_printer{formula, digits, syntax}.print();
}

std::string expr_print_function_name(std::string_view name, bool with_parentheses) {
  // Unlike a call inside a formula, the bare name follows the notation without a test of how it
  // reads back.
  if (notation_get().at_sign) return '@' + function_name_in_case(name);
  return function_name_in_case(name) + (with_parentheses ? "()" : "");
}

}  // namespace norvu::inline engine
