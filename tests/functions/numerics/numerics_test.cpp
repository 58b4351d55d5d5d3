// Sizes that are out of reach of a table of formulas, checked against closed forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "functions/numerics/eigenvalues.h"
#include "functions/numerics/fourier.h"
#include "functions/numerics/matrix.h"

using namespace norvu;

namespace {

/// min(i, j), counted from 1: dense, with known eigenvalues and determinant 1.
matrix_rec minimum_matrix(std::size_t size) {
  matrix_rec matrix = matrix_zeros(size, size);
  for (std::size_t i = 0; i < size; ++i) {
    for (std::size_t j = 0; j < size; ++j) matrix(i, j) = static_cast<double>(std::min(i, j) + 1);
  }
  return matrix;
}

// The closed form falls as k grows, so the computed values are sorted in descending order to line
// up with it: k = 0 has the smallest sine, sin(pi / 162), and the largest eigenvalue, about 665.
TEST(Numerics, EigenvaluesOfADenseMatrix) {
  constexpr int size = 40;
  std::vector<double> values = sym_eigenvalues(minimum_matrix(size)).value();
  std::sort(values.rbegin(), values.rend());
  for (int k = 0; k < size; ++k) {
    const double sine = std::sin((2 * k + 1) * std::numbers::pi / (4 * size + 2));
    EXPECT_NEAR(values[k], 1 / (4 * sine * sine), 1e-11) << k;
  }
}

TEST(Numerics, InverseOfAMatrixThatNeedsRowExchanges) {
  constexpr std::size_t size = 30;
  matrix_rec matrix = minimum_matrix(size);
  // Moves the first row to the end. That is 29 exchanges of neighbours, an odd number, so the
  // determinant turns from 1 to -1. The leading 2x2 block now has two equal rows, 1 2 and 1 2, so
  // elimination meets a zero pivot at its second step unless it exchanges rows.
  std::rotate(matrix.data.begin(), matrix.data.begin() + size, matrix.data.end());
  EXPECT_NEAR(matrix_determinant(matrix), -1, 1e-11);

  const matrix_rec product = matrix_multiply(matrix, matrix_inverse(matrix).value());
  for (std::size_t i = 0; i < size; ++i) {
    for (std::size_t j = 0; j < size; ++j) EXPECT_NEAR(product(i, j), i == j ? 1 : 0, 1e-11);
  }
}

// The transform of the points r^j is (1 - r^n) / (1 - r e^(2 pi i k/n)).
TEST(Numerics, EveryKindOfTransformGivesTheGeometricSeries) {
  constexpr double ratio = 0.9;
  // One point, the primes 7 and 127, 129 = 3 * 43, the power of two 1024, and 32767 = 7 * 31 *
  // 151.
  for (const std::size_t count : {1, 7, 127, 129, 1024, 32767}) {
    matrix_rec points = matrix_zeros(count, 2);
    // Column 0 holds the real parts; the imaginary parts in column 1 stay zero.
    for (std::size_t j = 0; j < count; ++j) points(j, 0) = std::pow(ratio, j);
    const matrix_rec spectrum = fourier_transform(points, fourier_direction::forward);
    const matrix_rec back = fourier_transform(spectrum, fourier_direction::inverse);

    double total_error = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const double angle = 2 * std::numbers::pi * static_cast<double>(k) / count;
      const double real = 1 - ratio * std::cos(angle);
      const double imaginary = ratio * std::sin(angle);
      // The fraction is multiplied through by the conjugate of its denominator, which leaves a
      // real divisor. At k = 0 this gives 10 * (1 - r^n), the plain sum.
      const double scale = (1 - std::pow(ratio, count)) / (real * real + imaginary * imaginary);
      total_error += std::hypot(spectrum(k, 0) - scale * real, spectrum(k, 1) - scale * imaginary) +
                     std::hypot(back(k, 0) - points(k, 0), back(k, 1));
    }
    EXPECT_LT(total_error / count, 1e-14) << count;
  }
}

}  // namespace
