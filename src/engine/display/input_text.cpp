/*
 * Writes a cell's content back as text that can be entered again, choosing by the cell's kind and
 * not by its format. Both public functions go through `whole_input_text`: the edit line gets the
 * digits that are shown and a cut text, files get exact digits and the full length.
 */
#include "engine/base/escape.h"
#include "engine/base/text.h"
#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/formula/printer.h"

namespace norvu::inline engine {

namespace {

/// The first characters that make the edit line take a text for something other than a label.
constexpr std::string_view entry_prefixes = "'/=";

std::string label_input(const cell_value& label) {
  std::string text;
  if (label.kind() == value_kind::repeat) {
    // A repeated text is marked by this prefix alone, so its first character needs no quote.
    text = "//r";
  } else if (label.text().substr(0, 1).find_first_of(entry_prefixes) == 0) {
    // Without the quote a label such as "=5" would be taken for a number. An empty label has no
    // first character to match and gets no prefix.
    text = "'";
  }
  str_append_escaped(text, label.text());
  return text;
}

std::string number_input(double number, number_digits digits) {
  std::string text = "=";
  expr_append_number(text, number, digits);
  return text;
}

std::string whole_input_text(const cell_rec& cell, number_digits digits, formula_syntax syntax) {
  switch (cell.kind) {
    // Describes the owner, since an alias has no content of its own.
    case cell_kind::alias: return "(overflow from cell " + cell_name(alias_get_owner(cell)) + ")";
    case cell_kind::number: return number_input(cell.value.number(), digits);
    case cell_kind::text: return label_input(cell.value);
    case cell_kind::formula:
    case cell_kind::constant_formula: return expr_print_formula(*cell.formula, digits, syntax);
    case cell_kind::graph: return "//g" + std::to_string(cell.value.graph());
    case cell_kind::blank: break;
  }
  return {};
}

}  // namespace

std::string cell_input_text(const cell_rec* cell, formula_syntax syntax) {
  if (cell == nullptr) return {};
  std::string text = whole_input_text(*cell, number_digits::shown, syntax);
  if (text.size() > max_text_length) text.resize(max_text_length);
  return text;
}

std::string cell_saved_text(const cell_rec& cell, formula_syntax syntax) {
  return whole_input_text(cell, number_digits::exact, syntax);
}

}  // namespace norvu::inline engine
