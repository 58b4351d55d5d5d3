// Linear interpolation in a table of one or two dimensions.

#include <utility>
#include <vector>

#include "functions/builtins/families.h"
#include "functions/builtins/matrix_cells.h"
#include "functions/builtins/range_reading.h"
#include "functions/numerics/interpolation.h"

namespace norvu::inline functions {

namespace {

/// One number, or a row or a column of them.
std::vector<double> arg_points(eval_value& arg) {
  // A lone number becomes a list of one, so that callers can loop over either form.
  if (!arg.is_range()) return {arg_number(arg)};
  func_require(range_is_line(arg.range()), message::improper_dimensions);
  return range_all_numbers(arg.range(), message::non_numeric_vector);
}

// Expects one value for each point, in order. A lone point gives a plain number, and a range of
// points gets its results laid out in its own direction.
eval_value spill_like_points(std::vector<double> values, const eval_value& points) {
  if (!points.is_range()) return values.front();
  return matrix_spill_like(matrix_column(std::move(values)), points.range());
}

// The result is the index of the segment's first end, and callers also read the entry after it. An
// x for which the axis has no segment raises an error.
std::size_t segment_at(const interpolation_axis& axis, double x) {
  return func_value_or_raise(axis.segment_of(x), message::no_interpolation);
}

eval_value fn_interp2d(eval_args args) {
  const packed_range x_range = arg_range(args[0]);
  const packed_range y_range = arg_range(args[1]);
  // With equal shapes, a position in the x values is also the position of the matching y.
  func_require(range_same_shape(x_range, y_range), message::improper_dimensions);
  const interpolation_axis axis{arg_points(args[0])};
  const std::vector<double> ys = arg_points(args[1]);

  std::vector<double> values;
  for (const double x : arg_points(args[2])) {
    const std::size_t segment = segment_at(axis, x);
    // With x values 10 and 20 and y values 1 and 3 at the ends of the segment, an x of 15 gives 2.
    values.push_back(axis.interpolate(segment, x, ys[segment], ys[segment + 1]));
  }
  return spill_like_points(std::move(values), args[2]);
}

/// A square table that has its coordinates below, and right of, its unused corner.
class surface_table {
 public:
  explicit surface_table(packed_range table)
      : corner_{table.first()},
        down_{coordinates(table, sheet_axis::row)},
        across_{coordinates(table, sheet_axis::column)} {}

  // Interpolates down the two columns around y, then across between the two results. With 1 above
  // 3 on the left and 5 above 7 on the right, a point in the middle gives 2 and 6, then 4.
  double value_at(double x, double y) const {
    const std::size_t row = segment_at(down_, x);
    const std::size_t col = segment_at(across_, y);
    const auto in_column = [&](std::size_t which) {
      return down_.interpolate(row, x, height(row, which), height(row + 1, which));
    };
    return across_.interpolate(col, y, in_column(col), in_column(col + 1));
  }

 private:
  // The table must hold a number wherever it is read. The coordinates are read at construction but
  // the heights only when a point needs them, so a height that is not a number raises an error
  // only for points beside it.
  static double number_at(cell_address at) {
    return func_value_or_raise(func_cell_number(at), message::invalid_table);
  }

  static std::vector<double> coordinates(packed_range table, sheet_axis axis) {
    std::vector<double> numbers;
    // Starts at 1 to pass over the corner: a side of 5 cells has 4 coordinates.
    for (int index = 1; index < table.length(axis); ++index) {
      numbers.push_back(number_at(table.first() + offset_along(axis, index)));
    }
    return numbers;
  }

  double height(std::size_t row, std::size_t col) const {
    // Row and column count from the first coordinate, hence the 1 added to each: `height(0, 0)` is
    // the cell diagonally next to the corner.
    return number_at(corner_ + cell_offset{static_cast<int>(row) + 1, static_cast<int>(col) + 1});
  }

  cell_address corner_;
  interpolation_axis down_;
  interpolation_axis across_;
};

eval_value fn_interp3d(eval_args args) {
  const packed_range table = arg_range(args[0]);
  func_require(table.rows() == table.cols(), message::improper_dimensions);
  const surface_table surface{table};

  const std::vector<double> xs = arg_points(args[1]);
  const std::vector<double> ys = arg_points(args[2]);
  // The sizes are compared first because a lone number has no range to ask for a shape. More than
  // one point can only have come from a range, so both arguments are ranges once
  // `range_same_shape` is reached.
  func_require(xs.size() == ys.size() &&
                   (xs.size() == 1 || range_same_shape(args[1].range(), args[2].range())),
               message::improper_dimensions);

  std::vector<double> values;
  for (std::size_t i = 0; i < xs.size(); ++i) values.push_back(surface.value_at(xs[i], ys[i]));
  // The results follow the layout of the x points; a lone x gives a plain number.
  return spill_like_points(std::move(values), args[1]);
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"INTERP2D", fn_interp2d, gives::matrix, {matrix, matrix, range}},
    {"INTERP3D", fn_interp3d, gives::matrix, {matrix, range, range}},
};

}  // namespace

fn_family interpolation_functions() {
  return rows;
}

}  // namespace norvu::inline functions
