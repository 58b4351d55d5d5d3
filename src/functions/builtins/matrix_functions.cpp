// Linear algebra and Fourier transforms.

#include <algorithm>
#include <bit>

#include "functions/builtins/arguments.h"
#include "functions/builtins/families.h"
#include "functions/builtins/matrix_cells.h"
#include "functions/numerics/eigenvalues.h"
#include "functions/numerics/fourier.h"

namespace norvu::inline functions {

namespace {

// The shape is checked on the range, before any cell is read.
matrix_rec arg_square_matrix(const eval_value& arg) {
  const packed_range range = arg_range(arg);
  func_require(range.rows() == range.cols(), message::matrix_not_square);
  return range_read_matrix(range);
}

eval_value fn_mmul(eval_args args) {
  const packed_range left_range = arg_range(args[0]);
  const packed_range right_range = arg_range(args[1]);
  // The inner dimensions must agree: 3 by 2 times 2 by 4 gives a 3 by 4 result.
  func_require(left_range.cols() == right_range.rows(), message::incompatible_matrix_dimensions);
  const matrix_rec left = range_read_matrix(left_range);
  const matrix_rec right = range_read_matrix(right_range);

  // A column times a row can be far larger than both.
  matrix_spill_check(left.rows, right.cols);
  return matrix_spill(matrix_multiply(left, right));
}

eval_value fn_transpose(eval_args args) {
  return matrix_spill(matrix_transpose(range_read_matrix(arg_range(args[0]))));
}

// An inverse that cannot be found comes back empty and is raised as a singular matrix, before
// anything is spilled.
eval_value fn_invert(eval_args args) {
  return matrix_spill(
      func_value_or_raise(matrix_inverse(arg_square_matrix(args[0])), message::matrix_singular));
}

eval_value fn_det(eval_args args) {
  return matrix_determinant(arg_square_matrix(args[0]));
}

// Symmetry guarantees real eigenvalues, so a single column can hold them all. It spills downwards
// from the current cell.
eval_value fn_eigen(eval_args args) {
  const matrix_rec matrix = arg_square_matrix(args[0]);
  func_require(matrix_is_symmetric(matrix), message::matrix_not_symmetric);
  return matrix_spill(
      matrix_column(func_value_or_raise(sym_eigenvalues(matrix), message::too_many_iterations)));
}

/// One line of real parts, or two lines of real and imaginary parts, as two columns.
matrix_rec read_complex_points(packed_range range) {
  // The shorter side tells the parts apart and the longer one counts the points. A 2 by 2 range is
  // not upright, so its first row is taken as the real parts.
  func_require(std::min(range.rows(), range.cols()) <= 2, message::improper_dimensions);
  matrix_rec parts = range_read_matrix(range);
  if (range_is_upright(range)) parts = matrix_transpose(parts);
  parts.rows = 2;
  // The data lies row by row, so growing it appends a second row of zeros when there was just one
  // line: 4 real parts become 8 numbers. With two lines the size is already right and nothing
  // changes.
  parts.data.resize(parts.rows * parts.cols);
  return matrix_transpose(parts);
}

// The transform works on points that run down the rows, and the result is turned back to lie as
// the source range does.
template <fourier_direction Direction>
eval_value fn_dft(eval_args args) {
  const packed_range range = arg_range(args[0]);
  return matrix_spill_like(fourier_transform(read_complex_points(range), Direction), range);
}

// Differs from fn_dft only in refusing other lengths: 8 points pass and 6 raise. The longer side
// is taken as the length here, and fn_dft then checks the shorter one.
template <fourier_direction Direction>
eval_value fn_fft(eval_args args) {
  const packed_range range = arg_range(args[0]);
  const auto points = static_cast<unsigned>(std::max(range.rows(), range.cols()));
  func_require(std::has_single_bit(points), message::dimension_not_power_of_2);
  return fn_dft<Direction>(args);
}

using namespace row_terms;

// DET returns a plain number and spills nothing, so it alone is not marked as giving a matrix.
constexpr fn_entry rows[] = {
    {"DET", fn_det, gives::number, {matrix}},
    {"DFT", fn_dft<fourier_direction::forward>, gives::matrix, {matrix}},
    {"EIGEN", fn_eigen, gives::matrix, {matrix}},
    {"FFT", fn_fft<fourier_direction::forward>, gives::matrix, {matrix}},
    {"INVDFT", fn_dft<fourier_direction::inverse>, gives::matrix, {matrix}},
    {"INVERT", fn_invert, gives::matrix, {matrix}},
    {"INVFFT", fn_fft<fourier_direction::inverse>, gives::matrix, {matrix}},
    {"MMUL", fn_mmul, gives::matrix, {matrix, matrix}},
    {"TRANSPOSE", fn_transpose, gives::matrix, {matrix}},
};

}  // namespace

fn_family matrix_functions() {
  return rows;
}

}  // namespace norvu::inline functions
