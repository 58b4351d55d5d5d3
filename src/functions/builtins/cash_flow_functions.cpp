// Present values and rates of return of series of payments.

#include <vector>

#include "engine/base/calendar.h"
#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/finance/cash_flows.h"

namespace norvu::inline functions {

namespace {

// A rate of exactly -1 passes; anything lower raises.
double arg_discount_rate(eval_value& arg) {
  const double rate = arg_number(arg, refused_with(message::rate_not_numeric));
  func_require(rate >= -1, message::rate_not_above_minus_one);
  return rate;
}

// Two refusals with two messages: first for an argument that is no range, then for a range of
// several rows and columns. Only the second message varies by caller, so that dates can be told
// from amounts.
packed_range arg_series(const eval_value& arg, message not_a_line = message::cash_flow_not_vector) {
  const packed_range series = arg_range(arg, message::cash_flow_not_range);
  func_require(range_is_line(series), not_a_line);
  return series;
}

/// Every address is a period, whether or not it holds a number.
std::vector<cash_flow> periodic_flows(packed_range series, double first_time) {
  std::vector<cash_flow> flows;
  for (const placed_number& amount : range_numbers_by_rows(series)) {
    // The time comes from the place in the range, not from the numbers found so far, so a blank
    // between two payments still takes up a period.
    flows.push_back({first_time + amount.place, amount.value});
  }
  return flows;
}

/// From a series of amounts and one of dates. Times are years, with both end days counted.
std::vector<cash_flow> arg_dated_flows(eval_args args) {
  // Expects the amounts first and the dates second, so callers cut off their leading rate or
  // guess.
  const packed_range amount_range = arg_series(args[0]);
  const packed_range date_range = arg_series(args[1], message::dates_not_vector);
  // Only the sizes must match: a row of amounts can go with a column of dates. The loop below
  // indexes both lists together and relies on this.
  func_require(amount_range.area() == date_range.area(), message::values_dates_differ);
  const auto amounts = range_all_numbers(amount_range, message::non_numeric_cash_flow);
  const auto dates = range_all_numbers(date_range, message::non_numeric_cash_flow);

  std::vector<cash_flow> flows;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    // The first date is the origin of time and must be the earliest. The rest may come in any
    // order: 100, 300, 200 passes, while 100, 90 raises.
    func_require(dates[i] >= dates.front(), message::starting_date_not_first);
    const double years = year_frac_inclusive(func_to_date(dates.front()), func_to_date(dates[i]),
                                             day_count_basis::actual_actual);
    flows.push_back({years, amounts[i]});
  }
  return flows;
}

eval_value fn_npv(eval_args args) {
  const double rate = arg_discount_rate(args[0]);
  // The first address lies at time 1, so even the first payment is discounted. IRR starts at 0
  // instead.
  return present_value(periodic_flows(arg_series(args[1]), 1), rate);
}

eval_value fn_xnpv(eval_args args) {
  const double rate = arg_discount_rate(args[0]);
  return present_value(arg_dated_flows(args.subspan(1)), rate);
}

// The range need not be a line here; a block is read row by row.
eval_value fn_irr(eval_args args) {
  const double guess = arg_number(args[0]);
  const packed_range series = arg_range(args[1]);
  func_require(series.area() >= 2, message::too_few_cash_flows);
  std::vector<cash_flow> flows = periodic_flows(series, 0);
  // The solver leaves out the zeros and blanks at the end, so one flow before them is too few.
  while (!flows.empty() && flows.back().amount == 0) flows.pop_back();
  // Amounts of -100, 0, 0 shrink to one flow and raise. A range without any nonzero amount shrinks
  // to none and goes on to the solver.
  func_require(flows.size() != 1, message::too_few_cash_flows);
  const double rate =
      func_value_or_raise(periodic_rate_of_return(flows, guess), message::no_real_root);
  func_require(rate >= -1, message::rate_found_below_minus_one);
  return rate;
}

// Guess and result must both lie strictly above -1, whereas IRR lets a result of -1 through.
eval_value fn_xirr(eval_args args) {
  const double guess = arg_number(args[0], refused_with(message::rate_not_numeric));
  func_require(guess > -1, message::rate_found_below_minus_one);
  const double rate = func_value_or_raise(
      dated_rate_of_return(arg_dated_flows(args.subspan(1)), guess), message::no_real_root);
  func_require(rate > -1, message::rate_found_below_minus_one);
  return rate;
}

// The series comes first in this call, so the two rates are read from the second argument on. They
// are read before the series, and their errors are raised first.
eval_value fn_mirr(eval_args args) {
  const auto [finance_rate, reinvestment_rate] = arg_numbers<2>(args.subspan(1));
  return func_value_or_raise(
      modified_rate_of_return(range_numbers(arg_series(args[0])), finance_rate, reinvestment_rate),
      message::need_inflow_and_outflow);
}

using namespace row_terms;

constexpr fn_entry rows[] = {
    {"IRR", fn_irr, gives::number, {number, range}},
    {"MIRR", fn_mirr, gives::number, {range, number, number}},
    {"NPV", fn_npv, gives::number, {number, range}},
    {"XIRR", fn_xirr, gives::number, {number, range, range}},
    {"XNPV", fn_xnpv, gives::number, {number, range, range}},
};

}  // namespace

fn_family cash_flow_functions() {
  return rows;
}

}  // namespace norvu::inline functions
