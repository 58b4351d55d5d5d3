// Compound interest, annuities, loan payments, and conversions of rates and prices.

#include <cmath>

#include "functions/builtins/families.h"
#include "functions/builtins/range_reading.h"
#include "functions/finance/annuities.h"
#include "functions/finance/compounding.h"

namespace norvu::inline functions {

namespace {

constexpr message not_numeric = message::arguments_not_numeric;
constexpr number_reading numeric = refused_with(not_numeric);

// The trip to int and back loses any fraction, so 12 passes and 2.5 fails. The second test keeps
// out 0 and negative terms, which survive the trip unchanged.
bool is_whole_term(double term) {
  return static_cast<double>(func_to_int(term)) == term && term >= 1;
}

// Infinity and NaN end here as an error, so neither reaches a cell as a number.
double finite_result(double result) {
  func_require(std::isfinite(result), message::floating_exception);
  return result;
}

// The order of the checks picks the message. A rate of -1 passes the first check and is refused by
// the third, so with a bad term as well the term is what gets reported. The caller decides what a
// valid term is, because PMT is stricter than PV and FV.
double annuity_result(double (*formula)(double, double, double), double amount, double rate,
                      double term, bool valid_term) {
  func_require(rate >= -1, message::rate_not_above_minus_one);
  func_require(valid_term, message::period_not_positive_integer);
  func_require(rate != -1, message::floating_exception);
  return finite_result(formula(amount, rate, term));
}

// The formula is fixed at compile time, so PV and FV share this body. Any term above 0 will do
// here, 2.5 included.
template <auto Formula>
eval_value fn_annuity_value(eval_args args) {
  const auto [payment, rate, term] = arg_numbers<3>(args, numeric);
  return annuity_result(Formula, payment, rate, term, term > 0);
}

// Unlike PV and FV, the term has to be a whole number of at least 1.
eval_value fn_pmt(eval_args args) {
  const auto [principal, rate, term] = arg_numbers<3>(args, numeric);
  return annuity_result(annuity_level_payment, principal, rate, term, is_whole_term(term));
}

// Both amounts must be nonzero and of one sign, which keeps negative quotients away from the
// logarithms that CTERM and RATE take. Two negative amounts are fine: -100 growing to -200 gives
// 2.
double growth_between(double present, double future) {
  func_require(present != 0 && future != 0, message::pv_fv_zero);
  func_require((present < 0) == (future < 0), message::pv_fv_signs_differ);
  return future / present;
}

// Solves future = present * (1 + rate)^n for n. With rate 0.1, future 121 and present 100 it is
// log(1.21) / log(1.1) = 2. A rate of 0 is refused since its logarithm, the divisor, would be 0.
eval_value fn_cterm(eval_args args) {
  const auto [rate, future, present] = arg_numbers<3>(args, numeric);
  func_require(rate > -1, message::rate_not_above_minus_one);
  func_require(rate != 0, message::rate_zero);
  return std::log(growth_between(present, future)) / std::log1p(rate);
}

// The term-th root of the growth, less 1, taken through logarithms: 100 to 121 in 2 periods gives
// 0.1. `expm1` keeps the digits of a small rate that subtracting 1 from a power would lose.
eval_value fn_rate(eval_args args) {
  const auto [future, present, term] = arg_numbers<3>(args, numeric);
  func_require(is_whole_term(term), message::period_not_positive_integer);
  return finite_result(std::expm1(std::log(growth_between(present, future)) / term));
}

// Counts the payments that build up to the future value with interest. Payment 100, rate 0.1 and
// future 210 give log(1.21) / log(1.1) = 2.
eval_value fn_term(eval_args args) {
  const auto [payment, rate, future] = arg_numbers<3>(args, numeric);
  func_require(rate > -1, message::rate_not_above_minus_one);
  func_require(payment != 0, message::payment_zero);
  // A future value of 0 passes, whatever the sign of the payment.
  func_require(future / payment >= 0, message::payment_fv_signs_differ);
  return std::log1p(rate * future / payment) / std::log1p(rate);
}

// Sums the interest or the principal over the payments `first` to `last`, both numbered from 1.
// The loan is paid off in full, hence the future value of 0, and any nonzero `type` counts as
// true.
template <auto Part>
eval_value fn_part_of_payments(eval_args args) {
  const auto [rate, periods, principal, first, last, type] = arg_amounts<6>(args);
  func_require(first >= 1, message::start_period_below_1);
  func_require(last >= 1, message::end_period_below_1);
  func_require(first <= last, message::end_period_before_start);
  return Part(loan_terms{rate, periods, principal, 0, type != 0}, first, last);
}

// One payment is a span that begins and ends at the same period, so the cumulative formulas serve
// here too. The arguments are ordered differently from the span version: the period comes before
// the number of periods.
template <auto Part>
eval_value fn_part_of_payment(eval_args args) {
  const auto [rate, period, periods, principal, future, type] = arg_amounts<6>(args);
  return Part(loan_terms{rate, periods, principal, future, type != 0}, period, period);
}

// Both callers divide by `periods`, so the lower bound of 1 also rules out a division by zero.
void check_compounding(double rate, double periods) {
  func_require(rate > 0, message::interest_rate_not_positive);
  func_require(periods >= 1, message::compounding_periods_below_1);
}

// A nominal rate of 0.12 with 12 periods is passed on as 0.01 per period over 12 periods.
eval_value fn_effect(eval_args args) {
  const auto [nominal, periods] = arg_numbers<2>(args);
  check_compounding(nominal, periods);
  return static_cast<double>(compound_gain(nominal / periods, periods));
}

// Goes the other way: the gain over one period is the yearly one taken over 1/periods of a year,
// then multiplied by the number of periods. `1.0L` makes that division and the product run in long
// double.
eval_value fn_nominal(eval_args args) {
  const auto [effective, periods] = arg_numbers<2>(args, numeric);
  check_compounding(effective, periods);
  return static_cast<double>(compound_gain(effective, 1.0L / periods) * periods);
}

// Applies the rates one after another: 100 with rates 0.1 and 0.2 becomes 110, then 132. If no
// number is visited, the principal comes back unchanged.
eval_value fn_fvschedule(eval_args args) {
  double value = arg_number(args[0], numeric);
  const eval_value& rates = args[1];
  func_require(!rates.is_string(), not_numeric);
  // A single value has no shape to check, so only a range must be one row or one column.
  func_require(!rates.is_range() || range_is_line(rates.range()), message::schedule_not_vector);
  arg_visit_numbers(rates, [&value](double rate) { value *= 1 + rate; });
  return value;
}

/// A price such as 1.02, which in sixteenths stands for 1 2/16.
struct fractional_price {
  double whole;
  double decimals;
  double denominator;
  /// The power of ten whose places hold the numerator.
  double scale;
};

// A fraction of 0.5 is positive but still refused, by the second check. After it the denominator
// is at least 1, so dividing by it is defined.
fractional_price arg_fractional_price(eval_args args, number_reading reading) {
  const auto [price, fraction] = arg_numbers<2>(args, reading);
  func_require(price > 0 && fraction > 0, message::arguments_not_positive);
  func_require(fraction >= 1, message::fraction_below_1);
  // Grows to the first power of ten, from 10 up, that is not below the denominator: 8 gives 10, 16
  // gives 100, and 100 stays at 100.
  double scale = 10;
  while (scale < std::floor(fraction)) scale *= 10;
  return {std::floor(price), price - std::floor(price), std::floor(fraction), scale};
}

// For 1.02 in sixteenths, 0.02 * 100 is the numerator 2, and 2/16 makes the result 1.125.
eval_value fn_dollarde(eval_args args) {
  const fractional_price price = arg_fractional_price(args, numbers_only);
  return price.whole + price.decimals * price.scale / price.denominator;
}

// The reverse of DOLLARDE: 1.125 in sixteenths gives 0.125 * 16 = 2, written as 0.02, so 1.02.
eval_value fn_dollarfr(eval_args args) {
  const fractional_price price = arg_fractional_price(args, numeric);
  return price.whole + price.decimals / price.scale * price.denominator;
}

using namespace row_terms;

constexpr fn_signature payment_span{number, number, number, number, number, number};
// When the last argument is left out, `arg_numbers` supplies 0, which reads as a false `type`.
constexpr fn_signature one_payment{number, number, number, number, number, optional(number)};

// Each signature has to agree with the count its function reads. `arg_numbers` fills a missing
// argument with 0 instead of raising, so a signature that is too short would go unnoticed.
constexpr fn_entry rows[] = {
    {"CTERM", fn_cterm, gives::number, {number, number, number}},
    {"CUMIPMT", fn_part_of_payments<cumulative_interest>, gives::number, payment_span},
    {"CUMPRINC", fn_part_of_payments<cumulative_principal>, gives::number, payment_span},
    {"DOLLARDE", fn_dollarde, gives::number, {number, number}},
    {"DOLLARFR", fn_dollarfr, gives::number, {number, number}},
    {"EFFECT", fn_effect, gives::number, {number, number}},
    {"FV", fn_annuity_value<annuity_future_value>, gives::number, {number, number, number}},
    {"FVSCHEDULE", fn_fvschedule, gives::number, {number, range}},
    {"IPMT", fn_part_of_payment<cumulative_interest>, gives::number, one_payment},
    {"NOMINAL", fn_nominal, gives::number, {number, number}},
    {"PMT", fn_pmt, gives::number, {number, number, number}},
    {"PPMT", fn_part_of_payment<cumulative_principal>, gives::number, one_payment},
    {"PV", fn_annuity_value<annuity_present_value>, gives::number, {number, number, number}},
    {"RATE", fn_rate, gives::number, {number, number, number}},
    {"TERM", fn_term, gives::number, {number, number, number}},
};

}  // namespace

fn_family annuity_functions() {
  return rows;
}

}  // namespace norvu::inline functions
