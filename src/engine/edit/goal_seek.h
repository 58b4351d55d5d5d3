#pragma once

#include "engine/base/sheet_id.h"
#include "engine/sheet/goalseek_rec.h"

namespace norvu::inline engine {

struct goalseek_options {
  /// Start at the variable's value rather than at the two `x` of the record.
  bool set_interval = true;
  bool record_undo = true;
};

// Each step returns false when the search cannot go on, or has used up its `limit`.

/// Checks the cells that the record names and tries both ends of the interval.
bool goalseek_start(sheet_id sheet, goalseek_rec& seek, goalseek_options options);

/// Widens the interval until the wanted value lies inside it.
bool goalseek_bracket(sheet_id sheet, int limit, goalseek_rec& seek);

/// Narrows it by false position.
bool goalseek_refine(sheet_id sheet, int limit, goalseek_rec& seek);

/// The sheet's own record, which lets a dialog continue a search.
goalseek_rec& goalseek_get(sheet_id sheet);
goalseek_rec& goalseek_reset(sheet_id sheet);

}  // namespace norvu::inline engine
