/*
 * Rounds to decimal places, takes remainders under either sign convention and multiplies falling
 * factors, all on doubles.
 */
#include "functions/numerics/arithmetic.h"

#include <cmath>
#include <limits>

namespace norvu::inline functions {

double round_to_places(double x, int places) {
  constexpr double first_without_fraction = 0x1p52;

  // A positive power of ten is exact, its reciprocal is not.
  const double power = std::pow(10.0, std::abs(places));
  const double scaled = places < 0 ? x / power : x * power;
  // From 2^52 on a double has no fraction left to round. A product that overflowed to infinity
  // ends here too.
  if (std::abs(scaled) >= first_without_fraction) return x;

  const double whole = std::round(scaled);
  // -0.4 rounds to -0, which this turns into +0.
  if (whole == 0) return 0;
  return places < 0 ? whole * power : whole / power;
}

double floored_remainder(double dividend, double divisor) {
  return dividend - std::floor(dividend / divisor) * divisor;
}

double truncated_remainder(double dividend, double divisor) {
  const double remainder = floored_remainder(dividend, divisor);
  // -7 and 3 have the floored remainder 2; as their signs differ, 2 - 3 gives -1.
  return remainder != 0 && (dividend < 0) != (divisor < 0) ? remainder - divisor : remainder;
}

double falling_factorial(double n, double k) {
  long double product = 1;
  for (double taken = 0; taken < k; ++taken) {
    product *= n - taken;
    // The factors are at least 1, so a product beyond the range of double cannot come back into
    // it.
    if (product > std::numeric_limits<double>::max())
      return std::numeric_limits<double>::infinity();
  }
  return static_cast<double>(product);
}

}  // namespace norvu::inline functions
