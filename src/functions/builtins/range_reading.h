#pragma once

// Reading the cells of the evaluated sheet. Each routine costs the cells that exist, however large
// the range, and raises when it meets an error cell. "Address order" goes down each column, from
// left to right; "row order" goes along each row, from the top.

#include <vector>

#include "engine/formula/evaluator.h"
#include "engine/sheet/cell_walk.h"
#include "functions/builtins/arguments.h"

namespace norvu::inline functions {

/// Whether the cell holds a number.
inline bool cell_is_number(const cell_rec& cell) {
  func_require(!cell.value.is_error(), message::cell_operand_error);
  return cell.value.is_number();
}

/// The numbers, labels and formulas of a range, in address order.
inline range_iter range_values(packed_range range) {
  return cell_iter_range(eval_get_sheet(), range, pool_mask::values);
}

constexpr bool range_is_line(packed_range range) {
  return range.rows() == 1 || range.cols() == 1;
}

constexpr bool range_same_shape(packed_range a, packed_range b) {
  return a.rows() == b.rows() && a.cols() == b.cols();
}

/// Visits the numbers of a range in address order.
template <class Visit>
void range_visit_numbers(packed_range range, Visit&& visit) {
  for (const cell_rec& cell : range_values(range)) {
    if (cell_is_number(cell)) visit(cell.value.number());
  }
}

/// Visits an argument that is a number, or the numbers that it refers to; a string has none.
template <class Visit>
void arg_visit_numbers(const eval_value& arg, Visit&& visit) {
  arg_reraise_error(arg);
  if (arg.is_number()) {
    visit(arg.number());
  } else if (arg.is_range()) {
    range_visit_numbers(arg.range(), visit);
  } else if (arg.is_cell()) {
    if (const auto number = func_cell_number(arg.address())) visit(*number);
  }
}

/// The numbers of a range, and of a list of arguments, in address order.
std::vector<double> range_numbers(packed_range range);
std::vector<double> list_numbers(eval_args args);

/// The addresses of the numbers, labels and formulas of a range, in row order. Never raises.
std::vector<cell_address> range_addresses_by_rows(packed_range range);

struct placed_number {
  int place = 0;  ///< Among all addresses of the range in row order, from 0.
  double value = 0;
};

/// The numbers of a range in row order.
std::vector<placed_number> range_numbers_by_rows(packed_range range);

/// The same for a range that must hold a number at every address; raises `gap` where it does not.
std::vector<double> range_all_numbers(packed_range range, message gap);

}  // namespace norvu::inline functions
