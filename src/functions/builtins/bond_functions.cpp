// Securities that pay coupons: their calendar, accrued interest, price, yield and duration.

#include "engine/base/number.h"
#include "functions/builtins/families.h"
#include "functions/builtins/security_arguments.h"
#include "functions/finance/bonds.h"

namespace norvu::inline functions {

namespace {

// The number is cut to an int before the test, so 2.9 counts as 2.
int frequency_arg(double frequency) {
  const int per_year = num_to_int(frequency);
  func_require(per_year == 1 || per_year == 2 || per_year == 4, message::invalid_frequency);
  return per_year;
}

// Braces evaluate from left to right, so a bad frequency is reported before a bad basis.
coupon_terms coupon_terms_arg(double frequency, double basis) {
  return {frequency_arg(frequency), basis_arg(basis)};
}

// Keeps the basis beside the position because COUPPCD still needs it to adjust its date.
struct located_coupon {
  coupon_position position;
  day_count_basis basis;
};

// Dates are checked before the frequency and the basis, which is the reverse of the bond readers
// below. Changing the order would change which message a call with two bad arguments gets.
located_coupon arg_located_coupon(eval_args args) {
  const auto [settlement, maturity, frequency, basis] =
      arg_numbers<4>(args, refused_with(message::arguments_not_numeric));
  const holding_period held = holding_arg(settlement, maturity);
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  return {coupon_locate(held.settlement, held.maturity, terms), terms.basis};
}

// Each table row names the member to return, so the functions that only report a field of the
// located coupon need no body of their own.
template <int coupon_position::*Field>
eval_value fn_coupon_field(eval_args args) {
  return static_cast<double>(arg_located_coupon(args).position.*Field);
}

/// Alone in its family, it checks the frequency before the dates.
eval_value fn_coupdaybs(eval_args args) {
  // Reading just three arguments leaves the frequency at the back. Its value is dropped: the call
  // is made only for the error it may raise, and the arguments are read again below.
  frequency_arg(arg_numbers<3>(args, refused_with(message::arguments_not_numeric)).back());
  return fn_coupon_field<&coupon_position::days_before>(args);
}

// Moves the 31st back to the 30th and leaves other days alone, so 31 March becomes 30 March. The
// serial must be a date that `date_split` accepts, since its value is taken without a test.
double without_day_31(int serial) {
  constexpr int day_31 = 31;
  return date_split(serial).value().day == day_31 ? serial - 1 : serial;
}

// The 31st is moved under the 30/360 basis only; under the others the coupon date is returned as
// it is.
eval_value fn_couppcd(eval_args args) {
  const auto [position, basis] = arg_located_coupon(args);
  return basis == day_count_basis::thirty_360 ? without_day_31(position.previous)
                                              : position.previous;
}

// Here the 31st is moved whatever the basis, unlike in COUPPCD.
eval_value fn_coupncd(eval_args args) {
  return without_day_31(arg_located_coupon(args).position.next);
}

// `par * rate / frequency` is one full coupon, which is then scaled by the periods accrued. Par
// 1000 at 0.1 paid twice a year is 50 a period, so 1.5 periods accrue 75.
eval_value fn_accrint(eval_args args) {
  const auto [issue, first, settlement, rate, par, frequency, basis] = arg_amounts<7>(args);
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  const int issued = func_to_date(issue);
  const int first_coupon = func_to_date(first);
  const int settled = func_to_date(settlement);
  // Settlement and first coupon must each follow the issue, but either of the two may come first.
  func_require(issued < settled && issued < first_coupon, message::settlement_not_before_maturity);
  return par * rate / terms.frequency * accrued_periods(issued, first_coupon, settled, terms);
}

/// A bond, and the yield or the price that was given with it.
struct quoted_bond {
  bond_schedule schedule;
  // `fn_price` uses it as the yield and `fn_yield` as the price. The readers only carry it along,
  // so one reader serves both functions.
  double quote = 0;
};

quoted_bond arg_regular_bond(eval_args args) {
  const auto [settlement, maturity, rate, quote, redemption, frequency, basis] =
      arg_amounts<7>(args);
  // Frequency and basis are checked before the dates.
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  const holding_period held = holding_arg(settlement, maturity);
  return {regular_bond_schedule({held.settlement, held.maturity, rate, redemption, terms}), quote};
}

// Accepts issue <= settlement < maturity and issue < first coupon < maturity. Settlement may fall
// on the day of issue, and on either side of the first coupon.
quoted_bond arg_odd_first_bond(eval_args args) {
  const auto [settlement, maturity, issue, first, rate, quote, redemption, frequency, basis] =
      arg_amounts<9>(args);
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  // All the dates are converted before any are compared, so a number that is no date is reported
  // ahead of a wrong order.
  const bond_terms bond{func_to_date(settlement), func_to_date(maturity), rate, redemption, terms};
  const int issued = func_to_date(issue);
  const int first_coupon = func_to_date(first);
  func_require(bond.settlement >= issued, message::settlement_before_issue);
  func_require(bond.settlement < bond.maturity, message::settlement_not_before_maturity);
  func_require(issued < first_coupon && first_coupon < bond.maturity, message::first_coupon_order);
  return {odd_first_bond_schedule(bond, issued, first_coupon), quote};
}

quoted_bond arg_odd_last_bond(eval_args args) {
  const auto [settlement, maturity, last, rate, quote, redemption, frequency, basis] =
      arg_amounts<8>(args);
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  const int last_coupon = func_to_date(last);
  const holding_period held = holding_arg(settlement, maturity);
  // A last coupon on the day of maturity is refused too, as the odd last period would have no
  // length.
  func_require(last_coupon < held.maturity, message::last_coupon_order);
  const bond_terms bond{held.settlement, held.maturity, rate, redemption, terms};
  return {odd_last_bond_schedule(bond, last_coupon), quote};
}

// The reader is a template argument, so this body serves regular bonds and those with an odd first
// or last period.
template <quoted_bond (*Read)(eval_args)>
eval_value fn_price(eval_args args) {
  const quoted_bond bond = Read(args);
  return bond_price(bond.schedule, bond.quote);
}

// The search for a yield can come back empty, and that becomes the "no real root" error.
template <quoted_bond (*Read)(eval_args)>
eval_value fn_yield(eval_args args) {
  const quoted_bond bond = Read(args);
  return func_value_or_raise(bond_yield(bond.schedule, bond.quote), message::no_real_root);
}

// These functions take no redemption argument, so `face_value` stands in for it, and the quote is
// the yield.
quoted_bond arg_bond_at_par(eval_args args) {
  const auto [settlement, maturity, rate, yield, frequency, basis] = arg_amounts<6>(args);
  const coupon_terms terms = coupon_terms_arg(frequency, basis);
  const holding_period held = holding_arg(settlement, maturity);
  return {regular_bond_schedule({held.settlement, held.maturity, rate, face_value, terms}), yield};
}

eval_value fn_duration(eval_args args) {
  const auto [schedule, yield] = arg_bond_at_par(args);
  return macaulay_duration(schedule, yield);
}

// Divides the Macaulay duration by the growth of one coupon period. A duration of 4.2 with yield
// 0.1 and two coupons a year gives 4.2 / 1.05 = 4.
eval_value fn_mduration(eval_args args) {
  const auto [schedule, yield] = arg_bond_at_par(args);
  return macaulay_duration(schedule, yield) / (1 + yield / schedule.frequency);
}

using namespace row_terms;

// Left out, the basis is read as 0 by `arg_numbers`.
constexpr fn_arg_desc basis = optional(number);
constexpr fn_signature coupon{number, number, number, basis};
constexpr fn_signature at_par{number, number, number, number, number, basis};
// ACCRINT borrows this shape for its count of arguments alone; their meanings differ from those of
// PRICE and YIELD.
constexpr fn_signature regular{number, number, number, number, number, number, basis};
constexpr fn_signature odd_last{number, number, number, number, number, number, number, basis};
constexpr fn_signature odd_first{number, number, number, number, number,
                                 number, number, number, basis};

// A price and its yield must name the same reader and the same signature, since the reader unpacks
// the arguments by position.
constexpr fn_entry rows[] = {
    {"ACCRINT", fn_accrint, gives::number, regular},
    {"COUPDAYBS", fn_coupdaybs, gives::number, coupon},
    {"COUPDAYS", fn_coupon_field<&coupon_position::period_days>, gives::number, coupon},
    {"COUPDAYSNC", fn_coupon_field<&coupon_position::days_after>, gives::number, coupon},
    {"COUPNCD", fn_coupncd, gives::number, coupon},
    {"COUPNUM", fn_coupon_field<&coupon_position::count>, gives::number, coupon},
    {"COUPPCD", fn_couppcd, gives::number, coupon},
    {"DURATION", fn_duration, gives::number, at_par},
    {"MDURATION", fn_mduration, gives::number, at_par},
    {"ODDFPRICE", fn_price<arg_odd_first_bond>, gives::number, odd_first},
    {"ODDFYIELD", fn_yield<arg_odd_first_bond>, gives::number, odd_first},
    {"ODDLPRICE", fn_price<arg_odd_last_bond>, gives::number, odd_last},
    {"ODDLYIELD", fn_yield<arg_odd_last_bond>, gives::number, odd_last},
    {"PRICE", fn_price<arg_regular_bond>, gives::number, regular},
    {"YIELD", fn_yield<arg_regular_bond>, gives::number, regular},
};

}  // namespace

fn_family bond_functions() {
  return rows;
}

}  // namespace norvu::inline functions
