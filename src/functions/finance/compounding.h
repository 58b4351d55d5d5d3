#pragma once

#include <cmath>

// Both work in extended precision, so that the differences taken of them keep all the digits of
// a double. The rate is per period, and at least -1.

namespace norvu::inline functions {

/// (1 + rate)^periods
inline long double growth_factor(long double rate, long double periods) {
  return periods == 0 ? 1 : std::exp(periods * std::log1p(rate));
}

/// (1 + rate)^periods - 1, accurate however small the rate.
inline long double compound_gain(long double rate, long double periods) {
  return std::expm1(periods * std::log1p(rate));
}

}  // namespace norvu::inline functions
