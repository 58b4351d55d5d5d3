/*
 * Claims the evaluated sheet's status line first and, only if the claim succeeds, rings the bell
 * and then shows the text.
 */
#include "functions/builtins/notices.h"

#include "engine/formula/evaluator.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline functions {

void notice_once(std::string_view text) {
  const sheet_id sheet = eval_get_sheet();
  if (!recalc_claim_status(sheet)) return;
  sheet_view().ring_bell(sheet);
  sheet_view().show_message(sheet, text);
}

}  // namespace norvu::inline functions
