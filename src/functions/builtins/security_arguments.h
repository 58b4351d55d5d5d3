#pragma once

// The checks that the functions of securities share. Numbers are truncated.

#include "engine/base/calendar.h"
#include "functions/builtins/arguments.h"

namespace norvu::inline functions {

inline day_count_basis basis_arg(double code) {
  func_require(code >= 0 && code <= static_cast<int>(day_count_basis::actual_365),
               message::invalid_basis);
  return static_cast<day_count_basis>(static_cast<int>(code));
}

/// The dates between which a security is held.
struct holding_period {
  int settlement = 0;
  int maturity = 0;
};

inline holding_period holding_arg(double settlement, double maturity) {
  const holding_period held{func_to_date(settlement), func_to_date(maturity)};
  func_require(held.settlement < held.maturity, message::settlement_not_before_maturity);
  return held;
}

}  // namespace norvu::inline functions
