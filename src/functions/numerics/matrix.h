#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace norvu::inline functions {

/// A dense matrix, stored row by row.
struct matrix_rec {
  std::size_t rows = 0;
  std::size_t cols = 0;
  std::vector<double> data;

  double& operator()(std::size_t i, std::size_t j) { return data[i * cols + j]; }
  double operator()(std::size_t i, std::size_t j) const { return data[i * cols + j]; }

  std::span<double> row(std::size_t i) { return {data.data() + i * cols, cols}; }
  std::span<const double> row(std::size_t i) const { return {data.data() + i * cols, cols}; }
};

matrix_rec matrix_zeros(std::size_t rows, std::size_t cols);
matrix_rec matrix_column(std::vector<double> values);
matrix_rec matrix_transpose(const matrix_rec& matrix);

/// left x right, summed in extended precision. Needs left.cols == right.rows.
matrix_rec matrix_multiply(const matrix_rec& left, const matrix_rec& right);

/// transpose(left) x right. Needs left.rows == right.rows.
matrix_rec matrix_multiply_at(const matrix_rec& left, const matrix_rec& right);

/// The inverse of a square matrix; nothing when it is singular. A matrix whose pivots differ in
/// size by more than a factor of 1e15 counts as singular.
std::optional<matrix_rec> matrix_inverse(matrix_rec matrix);

/// The determinant of a square matrix; 0 when it counts as singular.
double matrix_determinant(matrix_rec matrix);

}  // namespace norvu::inline functions
