/*
 * Fits linear models by least squares and works out the statistics of the fit. Both public fits
 * start from solve_normal_equations; least_squares_solve keeps just the coefficients, while
 * regression_stats goes on to measure_fit and f_statistic and fills its table from them. An exact
 * fit is marked by residual squares of exactly 0, and the later steps test for that before they
 * divide.
 */
#include "functions/numerics/regression.h"

#include <cmath>
#include <utility>

#include "functions/numerics/moments.h"
#include "functions/numerics/special_functions.h"

namespace norvu::inline functions {

namespace {

/// Stands for the infinite t and F of an exact fit.
constexpr double unbounded_statistic = 1e15;

/// Residuals whose squares are at most this share of the observations' are only rounding.
constexpr double exact_fit_share = 1e-28;

// Names the rows by what they hold for a coefficient; the last column uses the same rows for
// variance, R squared, F and its probability. row_count is the height of the table.
enum table_row : std::size_t { estimate_row, error_row, statistic_row, probability_row, row_count };

// The inverse is kept beside the coefficients because its diagonal scales their standard errors.
struct normal_solution {
  matrix_rec inverse;  ///< of transpose(design) x design
  matrix_rec coefficients;
};

struct fit_quality {
  double residual_squares = 0;
  double explained_squares = 0;
  double r_squared = 0;
};

std::optional<normal_solution> solve_normal_equations(const matrix_rec& design,
                                                      const matrix_rec& observed) {
  auto inverse = matrix_inverse(matrix_multiply_at(design, design));
  if (!inverse) return std::nullopt;
  matrix_rec coefficients = matrix_multiply(*inverse, matrix_multiply_at(design, observed));
  // The inverse may be moved from only now, after the coefficients have been computed with it.
  return normal_solution{std::move(*inverse), std::move(coefficients)};
}

fit_quality measure_fit(std::span<const double> observed, std::span<const double> fitted) {
  paired_moments pairs;
  fit_quality quality;
  double observed_squares = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    pairs.add(observed[i], fitted[i]);
    observed_squares += observed[i] * observed[i];
    quality.residual_squares += (fitted[i] - observed[i]) * (fitted[i] - observed[i]);
  }
  // Rounding leaves small residuals even in an exact fit, and clearing them lets callers compare
  // with 0. If the squares of the observations add up to 100, residual squares up to 1e-26 are
  // dropped.
  if (quality.residual_squares <= exact_fit_share * observed_squares) quality.residual_squares = 0;

  // Needs a second pass, because the mean is complete only after the first.
  for (const double value : fitted) {
    quality.explained_squares += (value - pairs.x.mean) * (value - pairs.x.mean);
  }
  // A constant column has no correlation, so r_squared then stays 0.
  if (pairs.x.squared_deviations > 0 && pairs.y.squared_deviations > 0) {
    quality.r_squared = pairs.correlation() * pairs.correlation();
  }
  return quality;
}

double f_statistic(const fit_quality& quality, double model_degrees, double residual_degrees) {
  // The second condition asks whether r_squared * residual_degrees / (1 - r_squared) exceeds 1e30,
  // multiplied out so that an r_squared of 1 causes no division by zero.
  const bool exact = quality.residual_squares == 0 ||
                     quality.r_squared * residual_degrees >
                         (1 - quality.r_squared) * unbounded_statistic * unbounded_statistic;
  if (exact) return unbounded_statistic;
  return quality.explained_squares / model_degrees / (quality.residual_squares / residual_degrees);
}

}  // namespace

matrix_rec design_matrix(std::span<const double> xs, std::size_t terms) {
  matrix_rec design = matrix_zeros(xs.size(), terms);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    double power = 1;
    // Runs from the last column, the constant one, to the first, so each power comes from the one
    // before: x = 3 with three terms gives 9, 3, 1. The unsigned j is tested before it is
    // decremented, so column 0 is filled too.
    for (std::size_t j = terms; j-- > 0; power *= xs[i]) design(i, j) = power;
  }
  return design;
}

std::optional<matrix_rec> least_squares_solve(const matrix_rec& design,
                                              const matrix_rec& observed) {
  auto solution = solve_normal_equations(design, observed);
  if (!solution) return std::nullopt;
  return std::move(solution->coefficients);
}

std::optional<matrix_rec> regression_stats(const matrix_rec& design, const matrix_rec& observed) {
  const auto solution = solve_normal_equations(design, observed);
  if (!solution) return std::nullopt;

  const std::size_t terms = design.cols;
  // The subtraction is unsigned and its result a divisor, hence the need for more rows than
  // columns.
  const auto degrees = static_cast<double>(design.rows - terms);
  const fit_quality quality =
      measure_fit(observed.data, matrix_multiply(design, solution->coefficients).data);
  const double variance = quality.residual_squares / degrees;

  matrix_rec table = matrix_zeros(row_count, terms + 1);
  for (std::size_t j = 0; j < terms; ++j) {
    const double estimate = solution->coefficients.data[j];
    const double error = std::sqrt(solution->inverse(j, j) * variance);
    // In an exact fit the error is 0, so the quotient is not formed.
    const double t = variance == 0 ? unbounded_statistic : estimate / error;
    table(estimate_row, j) = estimate;
    table(error_row, j) = error;
    table(statistic_row, j) = t;
    // A probability that cannot be computed is entered as 0.
    table(probability_row, j) = t_tail_prob(degrees, t).value_or(0);
  }
  table(estimate_row, terms) = variance;
  table(error_row, terms) = quality.r_squared;
  // A single term leaves the model no degrees of freedom, so F is skipped and its two cells keep
  // the 0 from matrix_zeros.
  if (terms > 1) {
    const auto model_degrees = static_cast<double>(terms - 1);
    const double f = f_statistic(quality, model_degrees, degrees);
    table(statistic_row, terms) = f;
    table(probability_row, terms) = f_tail_prob(model_degrees, degrees, f).value_or(0);
  }
  return table;
}

}  // namespace norvu::inline functions
