#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "functions/numerics/matrix.h"

// A design matrix has one row for each observation and fewer columns than rows; `observed` is a
// column as high as it. The fits solve the normal equations, and give nothing when the columns
// are dependent or nearly so.

namespace norvu::inline functions {

/// The design of a polynomial with `terms` coefficients: the powers of each x, highest first.
matrix_rec design_matrix(std::span<const double> xs, std::size_t terms);

/// The coefficients, as a column.
std::optional<matrix_rec> least_squares_solve(const matrix_rec& design, const matrix_rec& observed);

/// A table of four rows, with a column for each coefficient and a last one for the whole fit:
///
///     coefficient       mean squared error
///     standard error    R squared
///     t                 F
///     P(t)              P(F)
///
/// The t and F of an exact fit are 1e15.
std::optional<matrix_rec> regression_stats(const matrix_rec& design, const matrix_rec& observed);

}  // namespace norvu::inline functions
