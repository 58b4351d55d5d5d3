#include "functions/finance/annuities.h"

#include <algorithm>
#include <cmath>

#include "functions/finance/compounding.h"

namespace norvu::inline functions {

namespace {

/// What the payments repay in all.
long double total_repayment(const loan_terms& loan) {
  return static_cast<long double>(loan.principal) + loan.future_value;
}

long double annuity_payment(const loan_terms& loan) {
  const long double in_arrears =
      loan.rate * (loan.principal + total_repayment(loan) / compound_gain(loan.rate, loan.periods));
  return loan.paid_in_advance ? in_arrears / (1.0L + loan.rate) : in_arrears;
}

/// The repayment in the payments that settle the interest periods first..last. It grows by the
/// rate from each to the next, so the sum is a geometric series.
long double repayment(const loan_terms& loan, double first, double last) {
  const long double share_of_term =
      compound_gain(loan.rate, first - last - 1) / compound_gain(loan.rate, -loan.periods);
  return total_repayment(loan) * share_of_term * growth_factor(loan.rate, last - loan.periods);
}

/// A payment in advance settles the interest period before its own.
double interest_period(const loan_terms& loan, double payment) {
  return loan.paid_in_advance ? payment - 1 : payment;
}

}  // namespace

double annuity_future_value(double payment, double rate, double periods) {
  if (rate == 0) return payment * periods;
  return static_cast<double>(payment * compound_gain(rate, periods) / rate);
}

double annuity_present_value(double payment, double rate, double periods) {
  if (rate == 0) return payment * periods;
  return static_cast<double>(payment * -compound_gain(rate, -periods) / rate);
}

double annuity_level_payment(double principal, double rate, double periods) {
  if (rate == 0) return principal / periods;
  return static_cast<double>(principal * (rate / -compound_gain(rate, -periods)));
}

double cumulative_interest(const loan_terms& loan, double first, double last) {
  // The interest periods are the whole numbers from 1 that are at least the first one and
  // below the last one plus 1, which a fractional last period such as 0.5 still reaches.
  const double from = std::max(std::ceil(interest_period(loan, first)), 1.0);
  const double to = std::ceil(interest_period(loan, last));
  if (to < from) return 0;
  return static_cast<double>((to - from + 1) * annuity_payment(loan) - repayment(loan, from, to));
}

double cumulative_principal(const loan_terms& loan, double first, double last) {
  const double from = interest_period(loan, std::max(std::ceil(first), 1.0));
  const double to = interest_period(loan, std::floor(last));
  if (to < from) return 0;

  // The first payment in advance is made before any interest is due.
  const long double down_payment = from == 0 ? annuity_payment(loan) : 0;
  return static_cast<double>(down_payment + repayment(loan, std::max(from, 1.0), to));
}

}  // namespace norvu::inline functions
