// Least-squares fits.

#include <vector>

#include "functions/builtins/families.h"
#include "functions/builtins/matrix_cells.h"
#include "functions/builtins/range_reading.h"
#include "functions/numerics/regression.h"

namespace norvu::inline functions {

namespace {

// Fits lines, polynomials and several variables by least squares, and gives back coefficients,
// fitted values or statistics. A reader checks the shapes and builds a `fit_problem`; the bodies
// take that reader as a template argument, so one body serves several functions. `coefficients_of`
// solves the problem, and multiplying a design matrix by its result gives values on the curve.
// `TREND` and `FORECAST` do so with a second design matrix, made from new x values.
constexpr double max_degree = 10;
// The constant and the slope; in general a polynomial has one term more than its degree.
constexpr int line_terms = 2;

struct fit_problem {
  /// Where the x values are, which decides how a line of results is laid.
  packed_range x_range;
  // A row for each point and a column for each term, so that its product with the coefficients is
  // the column of fitted values.
  matrix_rec design;
  matrix_rec observed;
};

/// Checks that the first two arguments are two rows, or two columns, of one length.
void check_fit_shape(eval_args args) {
  const packed_range x = arg_range(args[0]);
  const packed_range y = arg_range(args[1]);
  func_require(range_is_line(x) && range_same_shape(x, y), message::improper_dimensions);
}

fit_problem read_problem(packed_range x, packed_range y, int terms, message too_few_points) {
  // There must be more points than terms: a line needs at least 3, a polynomial of degree 3 at
  // least 5.
  func_require(x.area() > terms, too_few_points);
  range_size_check(x);
  const std::vector<double> xs = range_all_numbers(x, message::non_numeric_vector);
  // The y values may stand in a row or a column. Their numbers come in the same order either way,
  // so they are laid out again as one column to match the rows of the design.
  return {x, design_matrix(xs, static_cast<std::size_t>(terms)),
          matrix_column(range_read_matrix(y).data)};
}

/// From the arguments x and y.
fit_problem line_problem(eval_args args) {
  check_fit_shape(args);
  // `args[0].range()` relies on the check above having accepted both arguments as ranges.
  return read_problem(args[0].range(), args[1].range(), line_terms, message::data_set_below_3);
}

/// From the arguments x, y and degree.
fit_problem polynomial_problem(eval_args args) {
  const double degree = arg_number(args[2]);
  check_fit_shape(args);
  // Checked before the cast, so the conversion to int stays in range. A degree of 2.5 passes and
  // is cut to 2; 10.5 is refused.
  func_require(degree >= 1 && degree <= max_degree, message::polynomial_degree_out_of_range);
  return read_problem(args[0].range(), args[1].range(), static_cast<int>(degree) + 1,
                      message::data_set_below_degree);
}

/// From a column for each variable, and the column y.
fit_problem multiple_problem(eval_args args) {
  const packed_range x = arg_range(args[0]);
  const packed_range y = arg_range(args[1]);
  // Fewer columns than rows means more points than unknowns: three variables need at least four
  // rows.
  func_require(x.rows() == y.rows() && y.cols() == 1 && x.cols() < x.rows(),
               message::improper_dimensions);
  // The x block serves as the design as it stands. No column of ones is added, so the fit has a
  // constant term only if the sheet supplies one.
  return {x, range_read_matrix(x), range_read_matrix(y)};
}

matrix_rec coefficients_of(const fit_problem& problem) {
  return func_value_or_raise(least_squares_solve(problem.design, problem.observed),
                             message::dependent_columns);
}

template <fit_problem (*Read)(eval_args)>
eval_value fn_coefficients(eval_args args) {
  const fit_problem problem = Read(args);
  // The coefficients run in the direction of the x values, which is why the problem keeps their
  // range.
  return matrix_spill_like(coefficients_of(problem), problem.x_range);
}

template <fit_problem (*Read)(eval_args)>
eval_value fn_fitted(eval_args args) {
  const fit_problem problem = Read(args);
  return matrix_spill_like(matrix_multiply(problem.design, coefficients_of(problem)),
                           problem.x_range);
}

template <fit_problem (*Read)(eval_args)>
eval_value fn_statistics(eval_args args) {
  const fit_problem problem = Read(args);
  return matrix_spill(func_value_or_raise(regression_stats(problem.design, problem.observed),
                                          message::dependent_columns));
}

/// The values at `xs`, as a column, of the line through the known points.
matrix_rec predict(const std::vector<double>& xs, eval_args known) {
  return matrix_multiply(design_matrix(xs, line_terms), coefficients_of(line_problem(known)));
}

eval_value fn_trend(eval_args args) {
  std::vector<double> xs;
  if (args[0].is_range()) {
    for (const placed_number& x : range_numbers_by_rows(args[0].range())) xs.push_back(x.value);
  } else {
    xs = list_numbers(args.first(1));
  }
  // The known points are read and fitted before the test for an empty `xs`, so an error in them is
  // raised first.
  const matrix_rec predicted = predict(xs, args.subspan(1));
  func_require(!xs.empty(), message::non_numeric_vector);
  return matrix_spill(predicted);
}

eval_value fn_forecast(eval_args args) {
  // Passes on an error held by the argument; the type check below would otherwise replace it with
  // its own message.
  arg_reraise_error(args[0]);
  func_require(args[0].is_number(), message::improper_argument_type);
  // One x makes a design of one row, so the product holds a single number.
  return predict({args[0].number()}, args.subspan(1)).data.front();
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"FORECAST", fn_forecast, gives::matrix, {number, matrix, matrix}},
    {"LINCOEF", fn_coefficients<line_problem>, gives::matrix, {matrix, matrix}},
    {"LINFIT", fn_fitted<line_problem>, gives::matrix, {matrix, matrix}},
    {"LLS", fn_statistics<multiple_problem>, gives::matrix, {matrix, matrix}},
    {"PLS", fn_statistics<polynomial_problem>, gives::matrix, {matrix, matrix, number}},
    {"POLYCOEF", fn_coefficients<polynomial_problem>, gives::matrix, {matrix, matrix, number}},
    {"POLYFIT", fn_fitted<polynomial_problem>, gives::matrix, {matrix, matrix, number}},
    {"TREND", fn_trend, gives::matrix, {matrix, matrix, matrix}},
};

}  // namespace

fn_family fit_functions() {
  return rows;
}

}  // namespace norvu::inline functions
