#pragma once

#include <optional>

namespace norvu::inline functions {

/// ln Gamma(x) for x > 0, to about ten digits.
double log_gamma(double x);

/// The regularised incomplete beta function I_x(a, b). Nothing when x is outside 0..1 or the
/// continued fraction does not converge.
std::optional<double> incomplete_beta(double a, double b, double x);

/// P(|T| >= |t|) of Student's t. Degrees of freedom above a million count as a million.
std::optional<double> t_tail_prob(double degrees, double t);

/// P(F >= ratio) of the F distribution. Degrees of freedom above a million count as a million.
std::optional<double> f_tail_prob(double numerator_degrees, double denominator_degrees,
                                  double ratio);

/// The regularised lower incomplete gamma function P(a, x), to about seven decimals.
double incomplete_gamma_p(double a, double x);

/// The standard normal distribution function.
double normal_cdf(double z);

/// erf(x), to about seven decimals.
double error_function(double x);

}  // namespace norvu::inline functions
