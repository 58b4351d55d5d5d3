#pragma once

#include "engine/base/sheet_id.h"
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
