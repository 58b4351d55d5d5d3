/*
 * Tests a cell either against a text pattern or with a formula that is evaluated at the cell's
 * address. The constructor fills one of the two members, and `test` relies on that.
 */
#include "engine/edit/cell_matcher.h"

#include "engine/display/cell_text.h"
#include "engine/formula/parser.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"

namespace norvu::inline engine {

cell_matcher::cell_matcher(sheet_id sheet, match_mode mode, const std::string& text,
                           text_form strings, case_order cases, accent_order accents)
    : sheet_{sheet}, collation_{collation_build(cases, accents)} {
  if (mode == match_mode::pattern) {
    const pattern_folding folding{.ignore_case = cases == case_order::ignored,
                                  .ignore_accents = accents == accent_order::ignored};
    pattern_ = pattern_compile_or_previous(text, folding).pattern;
  } else if (formula_rec formula; expr_parse(sheet, "=" + text, formula, {.strings = strings})) {
    // When parsing fails, both members stay empty and `usable` is false; `test` must not be called
    // then, since it dereferences the condition.
    condition_ = std::move(formula);
  }
}

condition_result cell_matcher::test(cell_rec& cell) const {
  if (pattern_) {
    const cell_pools_lock lock{sheet_};
    // The cell is settled first, so that the pattern sees the text of its current value.
    recalc_settle_cell(sheet_, cell);
    return {pattern_matches(*pattern_, cell_display_text(sheet_, cell)), std::nullopt};
  }
  const collation_scope order{collation_};
  return eval_condition(sheet_, cell.address(), {&*condition_, condition_->root});
}

}  // namespace norvu::inline engine
