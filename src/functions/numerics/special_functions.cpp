/*
 * Evaluates the gamma and beta functions and the distributions that reduce to them. The t and F
 * tails are values of incomplete_beta; normal_cdf, and error_function through it, are values of
 * incomplete_gamma_p. Both incomplete functions choose between two expansions by the size of x,
 * because each expansion converges quickly on one side only. Their prefactors are built from
 * log_gamma and exponentiated last, which keeps large intermediate factors from overflowing.
 */
#include "functions/numerics/special_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace norvu::inline functions {

namespace {

// Both tail functions cap their degrees here, so the arguments they derive for incomplete_beta
// stay at or below 5e5.
constexpr double max_degrees_of_freedom = 1e6;

constexpr int beta_max_terms = 200;
constexpr double beta_tolerance = 1e-12;

constexpr int gamma_max_terms = 100;
constexpr double gamma_tolerance = 3e-7;

/// The Lanczos approximation, for x >= 1.
double lanczos_log_gamma(double x) {
  constexpr double coefficients[] = {76.18009173,  -86.50532033,  24.01409822,
                                     -1.231739516, 0.00120858003, -0.00000536382};
  constexpr double root_two_pi = 2.50662827465;
  // The series below divides by x, x + 1 and so on up to x + 5. The result stays a logarithm
  // because Gamma itself overflows a double a little above x = 171.
  const double shifted = x + 4.5;
  double series = 1;
  double pole = x;
  for (const double coefficient : coefficients) {
    series += coefficient / pole;
    pole += 1;
  }
  return std::log(root_two_pi * series) - (shifted - (x - 0.5) * std::log(shifted));
}

/// Evaluates the terms in pairs, rescaling after each pair so that the newest denominator is 1.
std::optional<double> beta_cont_frac(double a, double b, double x) {
  // The older pair and value over denominator are two successive convergents of the fraction.
  // value is a convergent by itself only after the first rescaling.
  double older_numerator = 1;
  double older_denominator = 1;
  double value = 1;
  double denominator = 1 - (a + b) * x / (a + 1);
  for (int m = 1; m <= beta_max_terms; ++m) {
    const double even_term = m * (b - m) * x / ((a - 1 + 2 * m) * (a + 2 * m));
    const double even_numerator = value + even_term * older_numerator;
    const double even_denominator = denominator + even_term * older_denominator;
    const double odd_term = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 1 + 2 * m));
    const double odd_numerator = even_numerator + odd_term * value;
    const double odd_denominator = even_denominator + odd_term * denominator;

    // Must be saved before value is overwritten. Dividing numerators and denominators alike by
    // odd_denominator leaves the convergents as they are and keeps the recurrence from growing out
    // of range.
    const double previous = value;
    older_numerator = even_numerator / odd_denominator;
    older_denominator = even_denominator / odd_denominator;
    value = odd_numerator / odd_denominator;
    denominator = 1;
    if (std::abs(value - previous) < beta_tolerance * std::abs(value)) return value;
  }
  return std::nullopt;
}

/// x^a e^-x / Gamma(a), the factor that both expansions of the incomplete gamma function share.
double gamma_prefactor(double a, double x) {
  // Needs x > 0 for the logarithm; incomplete_gamma_p returns earlier for anything else.
  return std::exp(-x + a * std::log(x) - log_gamma(a));
}

/// P(a, x); converges quickly for x < a + 1.
double gamma_series(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n <= gamma_max_terms; ++n) {
    // Each term follows from the last: 1 / a, x / (a (a + 1)), x^2 / (a (a + 1) (a + 2)).
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < gamma_tolerance * std::abs(sum)) return sum * gamma_prefactor(a, x);
  }
  return 0;
}

/// 1 - P(a, x) by the modified Lentz method; converges quickly for x >= a + 1.
double gamma_cont_frac(double a, double x) {
  constexpr double tiny = 1e-30;
  // Both ratios are divided by in turn, so a vanishing one is replaced by a tiny number. The unary
  // plus takes tiny as a plain value, which spares the lambda a capture.
  const auto away_from_zero = [](double value) { return std::abs(value) < tiny ? +tiny : value; };

  double partial_denominator = x + 1 - a;
  // Stands for infinity, so that the first division by it adds almost nothing.
  double numerator_ratio = 1 / tiny;
  double denominator_ratio = 1 / partial_denominator;
  double value = denominator_ratio;
  for (int i = 1; i <= gamma_max_terms; ++i) {
    const double partial_numerator = -i * (i - a);
    partial_denominator += 2;
    denominator_ratio =
        1 / away_from_zero(partial_numerator * denominator_ratio + partial_denominator);
    numerator_ratio = away_from_zero(partial_denominator + partial_numerator / numerator_ratio);
    const double change = denominator_ratio * numerator_ratio;
    value *= change;
    if (std::abs(change - 1) < gamma_tolerance) break;
  }
  return gamma_prefactor(a, x) * value;
}

}  // namespace

double log_gamma(double x) {
  if (x >= 1) return lanczos_log_gamma(x);

  // Reflection. sin(pi x) = sin(pi (1 - x)); the smaller angle keeps its digits.
  const double complement = 1 - x;
  const double sine = std::sin(std::numbers::pi * std::min(x, complement));
  // The argument 1 + complement is above 1, within the range of lanczos_log_gamma. For x = 0.5
  // this is ln(pi / 2) - ln Gamma(1.5), about 0.5724, the logarithm of the root of pi.
  return std::log(std::numbers::pi * complement / sine) - lanczos_log_gamma(1 + complement);
}

std::optional<double> incomplete_beta(double a, double b, double x) {
  // Written as a negation so that a NaN is refused too.
  if (!(x >= 0 && x <= 1)) return std::nullopt;
  // At the ends the function equals x, and the logarithms below would be infinite.
  if (x == 0 || x == 1) return x;

  const double prefactor = std::exp(log_gamma(a + b) - log_gamma(a) - log_gamma(b) +
                                    a * std::log(x) + b * std::log(1 - x));
  // Beyond this bound the symmetry I_x(a, b) = 1 - I_(1-x)(b, a) brings the argument back to where
  // the fraction converges quickly. For a = 2 and b = 0.5 the bound is 3 / 4.5, about 0.667.
  const bool direct = x < (a + 1) / (a + b + 2);
  const auto fraction = direct ? beta_cont_frac(a, b, x) : beta_cont_frac(b, a, 1 - x);
  if (!fraction) return std::nullopt;
  return direct ? prefactor * *fraction / a : 1 - prefactor * *fraction / b;
}

std::optional<double> t_tail_prob(double degrees, double t) {
  degrees = std::min(degrees, max_degrees_of_freedom);
  // t = 0 gives x = 1 and so probability 1; a growing t of either sign drives x towards 0. With 4
  // degrees and t = 2, x is 4 / 8 = 0.5.
  return incomplete_beta(degrees / 2, 0.5, degrees / (degrees + t * t));
}

std::optional<double> f_tail_prob(double numerator_degrees, double denominator_degrees,
                                  double ratio) {
  if (ratio == 0) return 1;
  const double upper = std::min(numerator_degrees, max_degrees_of_freedom);
  const double lower = std::min(denominator_degrees, max_degrees_of_freedom);
  // The denominator's degrees come first because this is the upper tail: a larger ratio means a
  // smaller x. With 5 and 10 degrees and a ratio of 2, x is 10 / 20 = 0.5.
  return incomplete_beta(lower / 2, upper / 2, lower / (lower + upper * ratio));
}

double incomplete_gamma_p(double a, double x) {
  if (x <= 0 || a <= 0) return 0;
  // The prefactor would otherwise add minus and plus infinity and yield a NaN.
  if (std::isinf(x)) return 1;
  return x < a + 1 ? gamma_series(a, x) : 1 - gamma_cont_frac(a, x);
}

double normal_cdf(double z) {
  // z * z / 2 loses the sign, and copysign restores it: for 1.96 the gamma term is about 0.95,
  // which gives 0.975, and for -1.96 it gives 0.025.
  return 0.5 + std::copysign(0.5 * incomplete_gamma_p(0.5, z * z / 2), z);
}

double error_function(double x) {
  return 2 * normal_cdf(x * std::numbers::sqrt2) - 1;
}

}  // namespace norvu::inline functions
