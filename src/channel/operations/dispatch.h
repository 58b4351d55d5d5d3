#pragma once

#include "engine/base/spelling.h"

namespace norvu::inline channel {

/// Hosts send and are sent texts as they are: their labels, and the string constants of their
/// formulas and conditions, carry no escapes.
inline constexpr formula_syntax host_syntax{formula_dialect::native, text_form::final};

/// Sets `con_host_evaluation` for the guard's lifetime.
class [[nodiscard]] host_evaluation_scope {
 public:
  host_evaluation_scope();
  ~host_evaluation_scope();
  host_evaluation_scope(const host_evaluation_scope&) = delete;
  host_evaluation_scope& operator=(const host_evaluation_scope&) = delete;

 private:
  bool former_;
};

}  // namespace norvu::inline channel
