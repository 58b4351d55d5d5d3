#pragma once

#include <optional>
#include <string>

#include "engine/base/collation.h"
#include "engine/base/pattern.h"
#include "engine/edit/find.h"
#include "engine/formula/evaluator.h"
#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// The test of a find or an extract. It owns its pattern, because the formulas that it evaluates
/// on the way may compile others.
class cell_matcher {
 public:
  /// A condition is a formula in our own dialect whose string constants are `strings`.
  cell_matcher(sheet_id sheet, match_mode mode, const std::string& text, text_form strings,
               case_order cases, accent_order accents);

  /// False when the pattern or the condition is malformed.
  bool usable() const { return pattern_ || condition_; }

  /// Evaluation can remove cells, so the caller holds a `cell_pools_lock`.
  condition_result test(cell_rec& cell) const;

 private:
  sheet_id sheet_;
  collation_order collation_;
  std::optional<text_pattern> pattern_;
  std::optional<formula_rec> condition_;
};

}  // namespace norvu::inline engine
