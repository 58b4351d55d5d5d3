#pragma once

namespace norvu::inline engine {

/// Where the sheet's recalculation stands; engine/recalc/ keeps it.
struct recalc_state {
  bool running = false;
  bool forced = false;
  /// The second or a later pass of an iterative recalculation.
  bool later_pass = false;
};

}  // namespace norvu::inline engine
