/*
 * Provides products, inverses and determinants of dense matrices stored by rows. Products
 * transpose an operand so that the inner loops run along contiguous memory. Inverse and
 * determinant share one LU decomposition, which works on its own copy and gives nothing for a
 * matrix it regards as singular. Its row exchanges travel with the factors, since the solver has
 * to repeat them and the determinant needs their sign.
 */
#include "functions/numerics/matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace norvu::inline functions {

namespace {

constexpr double max_pivot_spread = 1e15;

/// L (without its unit diagonal) and U in one matrix, with the row exchanges that led to them.
struct lu_factors {
  matrix_rec lu;
  std::vector<std::size_t> exchanged_with;
  double sign = 1;
};

double dot_product(std::span<const double> left, std::span<const double> right) {
  long double sum = 0;
  // Widening one factor makes the product extended as well, not only the sum.
  for (std::size_t k = 0; k < left.size(); ++k) sum += static_cast<long double>(left[k]) * right[k];
  return static_cast<double>(sum);
}

/// left x transpose(right): both operands are read along their rows, as they lie in memory.
matrix_rec multiply_rows(const matrix_rec& left, const matrix_rec& right) {
  matrix_rec product = matrix_zeros(left.rows, right.rows);
  for (std::size_t i = 0; i < left.rows; ++i) {
    for (std::size_t j = 0; j < right.rows; ++j) {
      product(i, j) = dot_product(left.row(i), right.row(j));
    }
  }
  return product;
}

/// The reciprocal of each row's largest magnitude; nothing when a row is all zeros.
std::optional<std::vector<double>> row_scales(const matrix_rec& matrix) {
  std::vector<double> scales;
  for (std::size_t i = 0; i < matrix.rows; ++i) {
    double largest = 0;
    for (const double element : matrix.row(i)) largest = std::max(largest, std::abs(element));
    // A row of zeros makes the matrix singular, and its reciprocal would be infinite.
    if (largest == 0) return std::nullopt;
    scales.push_back(1 / largest);
  }
  return scales;
}

/// The row on or below the diagonal whose scaled element is largest; a later row wins a tie.
std::size_t pivot_row(const matrix_rec& matrix, std::span<const double> scales, std::size_t col) {
  std::size_t best = col;
  for (std::size_t i = col + 1; i < matrix.rows; ++i) {
    // Scaling keeps a row from winning just because all of it is large: of the rows 2, 2000 and 1,
    // 1 the second is chosen, as 1 exceeds 0.001.
    if (scales[i] * std::abs(matrix(i, col)) >= scales[best] * std::abs(matrix(best, col)))
      best = i;
  }
  return best;
}

void eliminate_below(matrix_rec& matrix, std::size_t pivot) {
  const double reciprocal = 1 / matrix(pivot, pivot);
  for (std::size_t i = pivot + 1; i < matrix.rows; ++i) {
    // The multiplier stays where elimination would leave a zero, which builds L in place. For the
    // rows 2, 1 and 4, 5 it is 2, the last pivot becomes 5 - 2 * 1 = 3, and the determinant is 2 *
    // 3 = 6.
    const double multiplier = matrix(i, pivot) *= reciprocal;
    for (std::size_t j = pivot + 1; j < matrix.cols; ++j) {
      matrix(i, j) -= multiplier * matrix(pivot, j);
    }
  }
}

bool pivots_are_comparable(const matrix_rec& lu) {
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;
  for (std::size_t i = 0; i < lu.rows; ++i) {
    smallest = std::min(smallest, std::abs(lu(i, i)));
    largest = std::max(largest, std::abs(lu(i, i)));
  }
  return largest / smallest <= max_pivot_spread;
}

/// Gaussian elimination with implicit partial pivoting.
std::optional<lu_factors> lu_decompose(matrix_rec matrix) {
  auto scales = row_scales(matrix);
  if (!scales) return std::nullopt;

  lu_factors factors{std::move(matrix), {}};
  matrix_rec& lu = factors.lu;
  for (std::size_t col = 0; col < lu.cols; ++col) {
    const std::size_t chosen = pivot_row(lu, *scales, col);
    if (chosen != col) {
      // Whole rows trade places, including the multipliers left of the diagonal, so that L matches
      // the final row order. The scale moves only one way, as the row now at `col` is not a
      // candidate again.
      std::swap_ranges(lu.row(col).begin(), lu.row(col).end(), lu.row(chosen).begin());
      (*scales)[chosen] = (*scales)[col];
      factors.sign = -factors.sign;
    }
    factors.exchanged_with.push_back(chosen);
    // The pivot is the largest candidate, so 0 means that the rest of the column is 0 too. This
    // has to come before eliminate_below() divides by it.
    if (lu(col, col) == 0) return std::nullopt;
    eliminate_below(lu, col);
  }
  if (!pivots_are_comparable(lu)) return std::nullopt;
  return factors;
}

/// Replaces a right-hand side by the solution.
void lu_back_substitute(const lu_factors& factors, std::span<double> vector) {
  const matrix_rec& lu = factors.lu;
  for (std::size_t i = 0; i < lu.rows; ++i) {
    // Repeats the exchanges in the order they were made. Later ones touch only positions after i,
    // so element i is settled and can be solved at once.
    std::swap(vector[i], vector[factors.exchanged_with[i]]);
    double sum = vector[i];
    for (std::size_t j = 0; j < i; ++j) sum -= lu(i, j) * vector[j];
    vector[i] = sum;
  }
  // U is solved from the last row up, as each unknown needs those to its right.
  for (std::size_t i = lu.rows; i-- > 0;) {
    double sum = vector[i];
    for (std::size_t j = i + 1; j < lu.cols; ++j) sum -= lu(i, j) * vector[j];
    vector[i] = sum / lu(i, i);
  }
}

}  // namespace

matrix_rec matrix_zeros(std::size_t rows, std::size_t cols) {
  return {rows, cols, std::vector<double>(rows * cols)};
}

matrix_rec matrix_column(std::vector<double> values) {
  // Braced initializers are evaluated left to right, so the size is read before the vector is
  // moved from.
  return {values.size(), 1, std::move(values)};
}

matrix_rec matrix_transpose(const matrix_rec& matrix) {
  matrix_rec transposed = matrix_zeros(matrix.cols, matrix.rows);
  for (std::size_t i = 0; i < matrix.rows; ++i) {
    for (std::size_t j = 0; j < matrix.cols; ++j) transposed(j, i) = matrix(i, j);
  }
  return transposed;
}

matrix_rec matrix_multiply(const matrix_rec& left, const matrix_rec& right) {
  return multiply_rows(left, matrix_transpose(right));
}

matrix_rec matrix_multiply_at(const matrix_rec& left, const matrix_rec& right) {
  return matrix_multiply(matrix_transpose(left), right);
}

std::optional<matrix_rec> matrix_inverse(matrix_rec matrix) {
  const auto factors = lu_decompose(std::move(matrix));
  if (!factors) return std::nullopt;

  const std::size_t size = factors->lu.rows;
  matrix_rec columns = matrix_zeros(size, size);
  for (std::size_t i = 0; i < size; ++i) {
    columns(i, i) = 1;
    // Each row starts as a unit vector and turns into one column of the inverse. Keeping them as
    // rows gives the solver contiguous spans; the transpose at the end puts them upright.
    lu_back_substitute(*factors, columns.row(i));
  }
  return matrix_transpose(columns);
}

double matrix_determinant(matrix_rec matrix) {
  const auto factors = lu_decompose(std::move(matrix));
  if (!factors) return 0;

  // Each row exchange flips the sign of the determinant. L has a unit diagonal, so the pivots of U
  // supply the rest.
  double determinant = factors->sign;
  for (std::size_t i = 0; i < factors->lu.rows; ++i) determinant *= factors->lu(i, i);
  return determinant;
}

}  // namespace norvu::inline functions
