/*
 * Hands each cell from a file reader to the sheet's setters, with labels marked or escaped as
 * final text and formulas read in the reader's syntax.
 */
#include "engine/sheet/cell_import.h"

#include "engine/base/escape.h"
#include "engine/sheet/cells.h"

namespace norvu::inline engine {

bool cell_import::label(cell_address at, std::string_view text, const cell_attrs* attrs) const {
  return cell_set_text(sheet_, at, text, text_form::final, attrs);
}

bool cell_import::repeat_label(cell_address at, std::string_view text,
                               const cell_attrs* attrs) const {
  // This setter takes no `text_form`, so the final text is escaped before it goes in.
  return cell_set_repeat_text(sheet_, at, str_escape(text), attrs);
}

parse_status cell_import::formula(cell_address at, std::string_view text, const cell_attrs* attrs,
                                  const cell_value* shown) const {
  return cell_set_formula(sheet_, at, text, attrs, shown, formulas_);
}

void cell_import::formula_or_label(cell_address at, std::string_view text, const cell_attrs& attrs,
                                   const cell_value* shown) const {
  // A failed parse has changed nothing, so the label goes to an untouched address.
  if (formula(at, text, &attrs, shown)) return;
  cell_attrs left = attrs;
  left.justification = cell_justification::left;
  label(at, text, &left);
}

}  // namespace norvu::inline engine
