// Whatever parses must be printed as a text that parses again: as it stands, after its names are
// deleted, and after its references become invalid. The first byte chooses the notation.

#include "engine/formula/function_row.h"
#include "engine/sheet/formula_rec.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/base/bytes.h"
#include "engine/formula/parser.h"
#include "engine/formula/printer.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"

using namespace norvu;

namespace {

/// Every name is a function; "F" is built in, and the others are external.
class any_function : public function_port {
 public:
  any_function() { connect(); }

  // The first lookup of a name creates its entry and later lookups return the same one. Map nodes
  // do not move when others are added, so the returned pointer and entry.name, which points into
  // the key, hold for as long as this object lives.
  const fn_entry* lookup(std::string_view name) override {
    auto& [key, entry] = *entries_.try_emplace(std::string{name}).first;
    entry.name = key.c_str();
    if (name == "F") {
      entry.implementation = [](eval_args) { return eval_value{}; };
      entry.arguments = {{}, {.repeating = true}, {.unevaluated = true, .optional = true}};
    }
    return &entry;
  }

 private:
  std::map<std::string, fn_entry> entries_;
};

sheet_id sheet_with_names() {
  const sheet_id sheet = sheet_create();
  // One name stands for a single cell, the other for a range with an absolute and a relative
  // corner.
  range_name_define(sheet, "n", *range_parse("B2"));
  range_name_define(sheet, "r", *range_parse("$C$3..D4"));
  return sheet;
}

std::string printed(const formula_rec& formula, formula_syntax syntax = typed_syntax) {
  return expr_print_formula(formula, number_digits::exact, syntax);
}

void require(bool holds, const std::string& text) {
  if (holds) return;
  std::fprintf(stderr, "does not read back: %s\n", text.c_str());
  std::abort();
}

// Parses the text with shown digits and then the one with exact digits, and aborts if either is
// refused. The exact text comes last, so the returned formula is the one read from it.
formula_rec read_back(sheet_id sheet, const formula_rec& formula,
                      formula_syntax syntax = typed_syntax) {
  formula_rec again;
  for (const std::string& text :
       {expr_print_formula(formula, number_digits::shown, syntax), printed(formula, syntax)}) {
    require(expr_parse(sheet, text, again, syntax).ok, text);
  }
  return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sheet_id sheet = sheet_with_names();
  any_function functions;
  byte_reader input{{data, size}};
  const unsigned choice = input.u8();
  // The low four bits of the first byte are used separately. A byte of 5 sets bits 0 and 2: lower
  // case, at signs kept because bit 1 is clear, the Lotus dialect for the first parse, and typed
  // strings further down.
  notation_set({.lower_case = (choice & 1) != 0, .at_sign = (choice & 2) == 0});

  formula_rec formula;
  const formula_syntax dialect{.dialect = (choice & 4) != 0 ? formula_dialect::lotus
                                                            : formula_dialect::native};
  if (!expr_parse(sheet, text_of(input.rest()), formula, dialect)) return 0;
  // The result is dropped; printing in the input's own dialect only has to finish. The checks
  // below use the typed syntax.
  expr_print_formula(formula, number_digits::shown, dialect);
  const std::string text = printed(formula);
  const formula_rec again = read_back(sheet, formula);
  // An equal text alone could hide a different tree, so the node counts must agree too.
  require(again.nodes.size() == formula.nodes.size() && printed(again) == text, text);

  const formula_syntax strings{.strings = (choice & 8) != 0 ? text_form::final : text_form::typed};
  // From here on the formula itself is changed, so its text is no longer compared with the earlier
  // one and only has to parse.
  expr_unbind_names(formula);
  read_back(sheet, formula, strings);
  for (expr_node& node : formula.nodes) {
    if (node.is_reference()) node_set_range(node, packed_range{});
  }
  read_back(sheet, formula, strings);
  return 0;
}
