/*
 * Finds the eigenvalues of a symmetric matrix in two stages. Householder reflections first reduce
 * it to a diagonal and the couplings between neighbours, then QL sweeps shrink the couplings until
 * the diagonal holds the eigenvalues. The reduction reads and updates only the lower triangle, so
 * an asymmetric matrix would give a result that ignores its upper half. No eigenvectors are
 * accumulated.
 */
#include "functions/numerics/eigenvalues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace norvu::inline functions {

namespace {

constexpr double symmetry_tolerance = 1e-10;
constexpr int max_sweeps_per_eigenvalue = 30;

/// `coupling[i]` joins `diagonal[i]` and `diagonal[i + 1]`; the last one is 0.
struct tridiagonal {
  std::vector<double> diagonal;
  std::vector<double> coupling;
};

/// Replaces the lower triangle of the leading block A by that of P A P, where P is the reflection
/// I - u u' / half_norm.
void reflect_leading_block(matrix_rec& a, std::span<const double> u, double half_norm) {
  // With p = A u / half_norm and q = p - (u'p / (2 half_norm)) u, the product P A P equals A - u
  // q' - q u'. That takes O(n^2) steps instead of two matrix products. `image` holds p first and q
  // later.
  const std::size_t size = u.size();
  std::vector<double> image(size);
  double overlap = 0;
  for (std::size_t j = 0; j < size; ++j) {
    double sum = 0;
    for (std::size_t k = 0; k <= j; ++k) sum += a(j, k) * u[k];
    // Elements right of the diagonal are read from their mirror images, as the upper triangle is
    // not kept up to date.
    for (std::size_t k = j + 1; k < size; ++k) sum += a(k, j) * u[k];
    image[j] = sum / half_norm;
    overlap += image[j] * u[j];
  }
  const double correction = overlap / (2 * half_norm);
  for (std::size_t j = 0; j < size; ++j) {
    image[j] -= correction * u[j];
    // Row j needs only image[k] for k <= j, which have all been corrected by now, so one loop can
    // do both.
    for (std::size_t k = 0; k <= j; ++k) a(j, k) -= u[j] * image[k] + image[j] * u[k];
  }
}

/// Reflects the part of a row left of the diagonal onto its last element, and returns that.
double reduce_row(matrix_rec& matrix, std::size_t row) {
  const std::span<double> u = matrix.row(row).first(row);
  double scale = 0;
  for (const double element : u) scale += std::abs(element);
  // A single element already is the coupling, and a row of zeros needs no reflection and could not
  // be divided by its scale.
  if (u.size() == 1 || scale == 0) return u.back();

  double squared_length = 0;
  for (double& element : u) {
    element /= scale;
    squared_length += element * element;
  }
  const double last = u.back();
  // The sign opposite to `last` makes the subtraction below add magnitudes, so no digits cancel.
  // For the row 3, 4 the scale is 7 and the length -5/7, u becomes 3/7, 9/7, and the coupling
  // returned is -5.
  const double length = last > 0 ? -std::sqrt(squared_length) : std::sqrt(squared_length);
  u.back() = last - length;
  reflect_leading_block(matrix, u, squared_length - last * length);
  return scale * length;
}

tridiagonal householder_tridiagonal(matrix_rec matrix) {
  tridiagonal result{{}, std::vector<double>(matrix.rows)};
  // Goes from the bottom up, because reducing a row changes the block above it. The diagonal is
  // final only after the last reflection.
  for (std::size_t row = matrix.rows; row-- > 1;)
    result.coupling[row - 1] = reduce_row(matrix, row);
  for (std::size_t i = 0; i < matrix.rows; ++i) result.diagonal.push_back(matrix(i, i));
  return result;
}

/// The first index from `first` on whose coupling to the next is lost in rounding.
std::size_t end_of_block(const tridiagonal& matrix, std::size_t first) {
  std::size_t last = first;
  for (; last + 1 < matrix.diagonal.size(); ++last) {
    const double neighbours = std::abs(matrix.diagonal[last]) + std::abs(matrix.diagonal[last + 1]);
    // Compares with the rounding of the neighbours' own sum, so the test adapts to the size of the
    // matrix.
    if (std::abs(matrix.coupling[last]) + neighbours == neighbours) break;
  }
  return last;
}

/// One implicitly shifted QL step on the block first..last.
void ql_sweep(tridiagonal& matrix, std::size_t first, std::size_t last) {
  auto& [diagonal, coupling] = matrix;
  // The shift is the eigenvalue of the leading 2 x 2 block nearer to diagonal[first]. For diagonal
  // 2, 2 and coupling 1 it is 1, and this single sweep leaves 1 and 3. The coupling is not 0 here,
  // or end_of_block() would have stopped at `first`.
  const double gap = (diagonal[first + 1] - diagonal[first]) / (2 * coupling[first]);
  const double root = std::hypot(gap, 1.0);
  double chased =
      diagonal[last] - diagonal[first] + coupling[first] / (gap >= 0 ? gap + root : gap - root);

  double sine = 1;
  double cosine = 1;
  double moved = 0;
  for (std::size_t i = last; i-- > first;) {
    const double bulge = sine * coupling[i];
    const double kept = cosine * coupling[i];
    const double length = std::hypot(bulge, chased);
    coupling[i + 1] = length;
    sine = length == 0 ? 0 : bulge / length;
    cosine = length == 0 ? 1 : chased / length;

    const double lower = diagonal[i + 1] - moved;
    const double rotated = (diagonal[i] - lower) * sine + 2 * cosine * kept;
    moved = sine * rotated;
    diagonal[i + 1] = lower + moved;
    chased = cosine * rotated - kept;
  }
  diagonal[first] -= moved;
  coupling[first] = chased;
  // The first rotation wrote a scratch value here; clearing it keeps the block separate from the
  // next one.
  coupling[last] = 0;
}

std::optional<std::vector<double>> tridiagonal_ql(tridiagonal matrix) {
  for (std::size_t first = 0; first < matrix.diagonal.size(); ++first) {
    for (int sweeps = 0;; ++sweeps) {
      const std::size_t last = end_of_block(matrix, first);
      if (last == first) break;
      // Tested after the convergence check, so the outcome of the 30th sweep still counts.
      if (sweeps == max_sweeps_per_eigenvalue) return std::nullopt;
      ql_sweep(matrix, first, last);
    }
  }
  return std::move(matrix.diagonal);
}

}  // namespace

bool matrix_is_symmetric(const matrix_rec& matrix) {
  for (std::size_t i = 0; i < matrix.rows; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const double size = std::max(std::abs(matrix(i, j)), std::abs(matrix(j, i)));
      // The tolerance is relative to the larger of the two elements; a pair of zeros passes, as 0
      // is not greater than 0.
      if (std::abs(matrix(j, i) - matrix(i, j)) > symmetry_tolerance * size) return false;
    }
  }
  return true;
}

std::optional<std::vector<double>> sym_eigenvalues(matrix_rec matrix) {
  return tridiagonal_ql(householder_tridiagonal(std::move(matrix)));
}

}  // namespace norvu::inline functions
