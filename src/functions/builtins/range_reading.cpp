/*
 * Turns ranges and argument lists into vectors, either in address order or in row order. The
 * sparse readers walk the existing cells of the evaluated sheet and sort afterwards where row
 * order is wanted, while the dense reader looks up every address.
 */
#include "functions/builtins/range_reading.h"

#include <algorithm>

namespace norvu::inline functions {

std::vector<double> range_numbers(packed_range range) {
  // The argument list refers to this variable, so it must outlive the call.
  eval_value only = eval_value::of_range(range);
  return list_numbers({&only, 1});
}

std::vector<double> list_numbers(eval_args args) {
  std::vector<double> numbers;
  for (const eval_value& arg : args) {
    arg_visit_numbers(arg, [&numbers](double number) { numbers.push_back(number); });
  }
  return numbers;
}

std::vector<cell_address> range_addresses_by_rows(packed_range range) {
  std::vector<cell_address> addresses;
  for (const cell_rec& cell : range_values(range)) addresses.push_back(cell.address());
  // Being stable, the sort by row keeps the left-to-right order within a row. A single row or
  // column is already in row order.
  if (!range_is_line(range)) std::ranges::stable_sort(addresses, {}, &cell_address::row);
  return addresses;
}

std::vector<placed_number> range_numbers_by_rows(packed_range range) {
  std::vector<placed_number> numbers;
  for (const cell_rec& cell : range_values(range)) {
    if (!cell_is_number(cell)) continue;
    // At offset 2 rows and 1 column in a range 3 columns wide, the place is 2 * 3 + 1 = 7. Skipped
    // cells leave gaps in the places.
    const cell_offset offset = cell.address() - range.first();
    numbers.push_back({offset.rows * range.cols() + offset.cols, cell.value.number()});
  }
  if (!range_is_line(range)) std::ranges::stable_sort(numbers, {}, &placed_number::place);
  return numbers;
}

std::vector<double> range_all_numbers(packed_range range, message gap) {
  std::vector<double> numbers;
  for (int row = range.first_row(); row <= range.last_row(); ++row) {
    // Walking addresses instead of cells is what reveals a missing cell, and it yields row order
    // without a sort.
    for (int col = range.first_col(); col <= range.last_col(); ++col) {
      numbers.push_back(func_value_or_raise(func_cell_number({row, col}), gap));
    }
  }
  return numbers;
}

}  // namespace norvu::inline functions
