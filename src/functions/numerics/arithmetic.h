#pragma once

namespace norvu::inline functions {

/// Rounds to -15..15 decimal places, halves away from zero. A zero result is +0.
double round_to_places(double x, int places);

/// The remainder of a division rounded down: it has the sign of the divisor.
double floored_remainder(double dividend, double divisor);

/// The remainder that has the sign of the dividend.
double truncated_remainder(double dividend, double divisor);

/// n (n - 1) ... (n - k + 1) for whole numbers 0 <= k <= n; infinite when it overflows.
double falling_factorial(double n, double k);

}  // namespace norvu::inline functions
