// Securities that pay only at maturity: discounted paper, and Treasury bills.

#include <cmath>

#include "functions/builtins/families.h"
#include "functions/builtins/security_arguments.h"
#include "functions/finance/bonds.h"

namespace norvu::inline functions {

namespace {

// Values securities from the part of a year between two dates and a simple rate. `fn_discounted`
// reads and checks the arguments for four functions and applies the formula given as its template
// argument. `arg_interest_at_maturity` and `arg_treasury_bill` do the same work for their groups,
// each returning a record from which the bodies calculate. The small formulas are shared: Treasury
// bills use the same ones as discounted paper, with years of 360 days.
constexpr double days_per_year = 365;
constexpr double days_per_bill_year = 360;

/// Settlement, maturity, two numbers and the basis; the formula gets the years and the numbers.
template <double (*Formula)(double, double, double)>
eval_value fn_discounted(eval_args args) {
  const auto [settlement, maturity, first, second, code] = arg_amounts<5>(args);
  const day_count_basis basis = basis_arg(code);
  const holding_period held = holding_arg(settlement, maturity);
  return Formula(year_frac(held.settlement, held.maturity, basis), first, second);
}

double discount_rate(double years, double price, double redemption) {
  return (1 - price / redemption) / years;
}

// Solves `discount_rate` for the price: half a year at 0.1 takes 5% off 100, which leaves 95.
double discounted_price(double years, double discount, double redemption) {
  return (1 - years * discount) * redemption;
}

// The discount is taken from the unknown final amount, hence the division: 95 invested for half a
// year at 0.1 gives 95 / 0.95 = 100.
double amount_received(double years, double investment, double discount) {
  return investment / (1 - discount * years);
}

// The gain is measured against the price paid, so 95 growing to 100 in half a year yields about
// 0.105, more than its discount rate of 0.1.
double simple_yield(double years, double price, double redemption) {
  return (redemption - price) / price / years;
}

/// Alone among these, it takes its dates in either order.
eval_value fn_intrate(eval_args args) {
  const auto [settlement, maturity, investment, redemption, code] = arg_amounts<5>(args);
  const day_count_basis basis = basis_arg(code);
  // The dates are converted directly, without `holding_arg`, which the other functions of
  // settlement and maturity go through.
  const double years = year_frac(func_to_date(settlement), func_to_date(maturity), basis);
  return simple_yield(years, investment, redemption);
}

eval_value fn_accrintm(eval_args args) {
  const auto [issue, settlement, rate, par, code] = arg_amounts<5>(args);
  const day_count_basis basis = basis_arg(code);
  const int issued = func_to_date(issue);
  const int settled = func_to_date(settlement);
  // Settlement on the day of issue is allowed.
  func_require(settled >= issued, message::settlement_before_issue);
  // Only whole units of par earn interest: 1000.75 at 0.05 for half a year gives 1000 * 0.05 * 0.5
  // = 25.
  return std::floor(par) * rate * year_frac(issued, settled, basis);
}

/// A security that pays all its interest at maturity, per 100 of face value.
struct interest_at_maturity {
  // From settlement to maturity; the two amounts below count their interest from the issue
  // instead.
  double years = 0;
  double final_payment = 0;
  // Earned between issue and settlement, and so paid by the buyer on top of the price.
  double accrued_interest = 0;
  double quote = 0;  ///< The yield or the price that was given.
};

interest_at_maturity arg_interest_at_maturity(eval_args args) {
  const auto [settlement, maturity, issue, rate, quote, code] = arg_amounts<6>(args);
  const day_count_basis basis = basis_arg(code);
  const int issued = func_to_date(issue);
  const holding_period held = holding_arg(settlement, maturity);
  func_require(held.settlement >= issued, message::settlement_before_issue);
  // With a rate of 0.06, issued a quarter of a year before settlement and a year before maturity,
  // the years are 0.75, the final payment 106 and the accrued interest 1.5.
  return {.years = year_frac(held.settlement, held.maturity, basis),
          .final_payment = face_value + face_value * rate * year_frac(issued, held.maturity, basis),
          .accrued_interest = face_value * rate * year_frac(issued, held.settlement, basis),
          .quote = quote};
}

// Discounts the final payment to settlement and takes off the accrued interest. With 106, 1.5,
// 0.75 years and a yield of 0.05, that is 106 / 1.0375 - 1.5, about 100.67.
eval_value fn_pricemat(eval_args args) {
  const interest_at_maturity security = arg_interest_at_maturity(args);
  return security.final_payment / (1 + security.years * security.quote) - security.accrued_interest;
}

eval_value fn_yieldmat(eval_args args) {
  const interest_at_maturity security = arg_interest_at_maturity(args);
  // The buyer pays the price and the accrued interest together, so the gain is measured against
  // their sum. This undoes `fn_pricemat`.
  return simple_yield(security.years, security.quote + security.accrued_interest,
                      security.final_payment);
}

struct treasury_bill {
  holding_period held;
  double quote = 0;  ///< The discount or the price that was given.

  // A double, so that the divisions made with it keep their fractions.
  double days() const { return held.maturity - held.settlement; }
  double years() const { return days() / days_per_bill_year; }

  /// The date some months after settlement, or the first past the end of the calendar.
  int months_on(int months) const {
    // A date of 0 stands for a result past the calendar. Left as it is, it would come before any
    // maturity and make a valid bill look too long.
    const int date = date_add_months(held.settlement, months);
    return date != 0 ? date : last_date_serial + 1;
  }
};

treasury_bill arg_treasury_bill(eval_args args) {
  const auto [settlement, maturity, quote] =
      arg_numbers<3>(args, refused_with(message::arguments_not_numeric));
  const treasury_bill bill{holding_arg(settlement, maturity), quote};
  // A bill that matures exactly twelve months after settlement still passes.
  func_require(bill.held.maturity <= bill.months_on(months_per_year),
               message::treasury_bill_too_long);
  return bill;
}

eval_value fn_tbillprice(eval_args args) {
  const treasury_bill bill = arg_treasury_bill(args);
  // For 90 days at a discount of 0.08, the years are 0.25 and the price is 100 * (1 - 0.02) = 98.
  return discounted_price(bill.years(), bill.quote, face_value);
}

eval_value fn_tbillyield(eval_args args) {
  const treasury_bill bill = arg_treasury_bill(args);
  return simple_yield(bill.years(), bill.quote, face_value);
}

/// The yield of a bond that does as well; from six months on, it compounds twice a year.
eval_value fn_tbilleq(eval_args args) {
  const treasury_bill bill = arg_treasury_bill(args);
  // What 1 invested at settlement has become at maturity: 1 / 0.98 for 90 days at 0.08.
  const double growth = amount_received(bill.years(), 1, bill.quote);
  if (bill.held.maturity < bill.months_on(months_per_year / 2)) {
    // Multiplying by the growth turns the discount on the final amount into a yield on the price,
    // and 365 / 360 restates it for a full year: 0.08 becomes about 0.0828 over 90 days.
    return growth * bill.quote * (days_per_year / days_per_bill_year);
  }
  // The exponent is 182.5 over the days of the bill, which scales its growth to half a year; twice
  // that gain is the yearly yield. For 365 days the exponent is 0.5, a square root.
  return 2 * (std::pow(growth, days_per_year / 2 / bill.days()) - 1);
}

using namespace row_terms;

constexpr fn_signature discounted{number, number, number, number, optional(number)};
constexpr fn_signature with_issue{number, number, number, number, number, optional(number)};

constexpr fn_entry rows[] = {
    {"ACCRINTM", fn_accrintm, gives::number, discounted},
    {"DISC", fn_discounted<discount_rate>, gives::number, discounted},
    {"INTRATE", fn_intrate, gives::number, discounted},
    {"PRICEDISC", fn_discounted<discounted_price>, gives::number, discounted},
    {"PRICEMAT", fn_pricemat, gives::number, with_issue},
    {"RECEIVED", fn_discounted<amount_received>, gives::number, discounted},
    {"TBILLEQ", fn_tbilleq, gives::number, {number, number, number}},
    {"TBILLPRICE", fn_tbillprice, gives::number, {number, number, number}},
    {"TBILLYIELD", fn_tbillyield, gives::number, {number, number, number}},
    {"YIELDDISC", fn_discounted<simple_yield>, gives::number, discounted},
    {"YIELDMAT", fn_yieldmat, gives::number, with_issue},
};

}  // namespace

fn_family discount_functions() {
  return rows;
}

}  // namespace norvu::inline functions
