// Ranks, percentiles and frequencies.

#include <cmath>
#include <vector>

#include "functions/builtins/families.h"
#include "functions/builtins/matrix_cells.h"
#include "functions/builtins/range_reading.h"
#include "functions/numerics/order_statistics.h"

namespace norvu::inline functions {

namespace {

constexpr double last_quartile = 4;

enum class rank_from { smallest, largest };

// Turns the rank into an index from the small end, counted from 0. With 5 values and rank 2, SMALL
// takes index 2 - 1 = 1 and LARGE takes index 5 - 2 = 3.
template <rank_from End>
eval_value fn_ranked(eval_args args) {
  const double rank = arg_number(args[1]);
  std::vector<double> values = range_numbers(arg_range(args[0]));
  // The check sees the rank before truncation, so 5.5 raises for 5 values. An empty range accepts
  // no rank, and whole - 1 below cannot wrap.
  func_require(rank >= 1 && rank <= static_cast<double>(values.size()),
               message::argument_out_of_range);
  const auto whole = static_cast<std::size_t>(rank);
  return nth_smallest(values, End == rank_from::smallest ? whole - 1 : values.size() - whole);
}

/// Every percentile of a single value is that value.
eval_value percentile(eval_value& data, double fraction) {
  // A lone number or cell is not a range, so arg_range is kept away from it; the result is then
  // the value itself, not the reference.
  if (data.is_number() || data.is_cell()) {
    func_arg_deref(data);
    return data;
  }
  std::vector<double> values = range_numbers(arg_range(data));
  return percentile_of(values, fraction);
}

eval_value fn_percentile(eval_args args) {
  const double fraction = arg_number(args[1]);
  func_require(fraction >= 0 && fraction <= 1, message::argument_out_of_range);
  return percentile(args[0], fraction);
}

// The fraction of the range goes off before the division: 2.9 becomes 2 / 4 = 0.5, the median. The
// limits apply before truncation, so 4.5 and -0.5 raise.
eval_value fn_quartile(eval_args args) {
  const double quartile = arg_number(args[1]);
  func_require(quartile >= 0 && quartile <= last_quartile, message::argument_out_of_range);
  return percentile(args[0], std::trunc(quartile) / last_quartile);
}

eval_value fn_median(eval_args args) {
  std::vector<double> values = list_numbers(args);
  return percentile_of(values, 0.5);
}

// When mode_of has no value to give, the function raises instead of picking a number.
eval_value fn_mode(eval_args args) {
  return func_value_or_raise(mode_of(list_numbers(args)), message::no_duplicate);
}

eval_value fn_percentrank(eval_args args) {
  const double x = arg_number(args[1]);
  // A lone number or cell becomes a list of one, so the same ranking serves both forms.
  const std::vector<double> values =
      args[0].is_range() ? range_numbers(args[0].range()) : std::vector{arg_number(args[0])};
  return func_value_or_raise(percent_rank_of(values, x), message::argument_out_of_range);
}

// Counts the numbers that come strictly before x and adds 1, so equal numbers share a rank. Among
// 10, 20, 20 and 30 in descending order, 20 has one number ahead and ranks 2, while 10 ranks 4.
eval_value fn_rank(eval_args args) {
  const double x = arg_number(args[0]);
  const packed_range range = arg_range(args[1]);
  // The third argument is optional, so its presence is tested before it is read; left out, the
  // order is descending.
  const bool ascending = args.size() > 2 && arg_number(args[2]) != 0;

  int ahead = 0;
  bool present = false;
  range_visit_numbers(range, [&](double number) {
    ahead += ascending ? number < x : number > x;
    present |= number == x;
  });
  // Without this, an x that is missing from the range would still get a rank from the numbers
  // around it.
  func_require(present, message::number_not_in_list);
  return ahead + 1.0;
}

eval_value fn_frequency(eval_args args) {
  const packed_range data = arg_range(args[0], message::cash_flow_not_range);
  const packed_range bins = arg_range(args[1], message::cash_flow_not_range);
  // range_numbers skips bins that hold no number, so the counts follow the numeric bins in address
  // order, not the rows of the bin range.
  const matrix_rec counts = matrix_column(frequencies_of(range_numbers(data), range_numbers(bins)));
  return matrix_spill_like(counts, bins);
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"FREQUENCY", fn_frequency, gives::matrix, {matrix, range}},
    {"LARGE", fn_ranked<rank_from::largest>, gives::number, {range, number}},
    {"MEDIAN", fn_median, gives::number, {repeated(list)}},
    {"MODE", fn_mode, gives::number, {repeated(list)}},
    {"PERCENTILE", fn_percentile, gives::number, {range, number}},
    {"PERCENTRANK", fn_percentrank, gives::number, {range, number}},
    {"QUARTILE", fn_quartile, gives::number, {range, number}},
    {"RANK", fn_rank, gives::number, {number, matrix, optional(number)}},
    {"SMALL", fn_ranked<rank_from::smallest>, gives::number, {range, number}},
};

}  // namespace

fn_family order_functions() {
  return rows;
}

}  // namespace norvu::inline functions
