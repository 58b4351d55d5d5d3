#pragma once

// The state of a goal seek, which the sheet's record keeps so that a dialog can continue a search.
// The search itself is in engine/edit/goal_seek.h.

#include "engine/sheet/address.h"

namespace norvu::inline engine {

enum class goalseek_status {
  started,
  bracketed,
  overflow,
  not_a_number,  ///< The target gave something else.
  bracket_limit,
  refine_limit,
  bad_target,
  bad_variable,
  reached,
};

/// One end of the interval that is searched.
struct goalseek_point {
  double x = 0;
  double difference = 0;  ///< The target's value at `x`, less the wanted value.
};

/// A search for the value of `variable` at which `target` gives `wanted`.
struct goalseek_rec {
  cell_address variable = {};
  cell_address target = {};
  double wanted = 0;
  /// Negative at the start for a relative one.
  double tolerance = -1;
  goalseek_point first = {};
  goalseek_point second = {};
  int bracket_steps = 0;
  int refine_steps = 0;
  goalseek_status status = goalseek_status::started;
};

}  // namespace norvu::inline engine
