#pragma once

// Rates are per period and amounts carry no sign: a positive principal has a positive payment.

namespace norvu::inline functions {

/// What payments at the end of each period have grown to after the last.
double annuity_future_value(double payment, double rate, double periods);

/// What payments at the end of each period are worth at the start of the first.
double annuity_present_value(double payment, double rate, double periods);

/// The payment at the end of each period that repays a principal.
double annuity_level_payment(double principal, double rate, double periods);

/// A loan with equal payments that bring its balance from `principal` to minus `future_value`.
/// At a rate of 0 its payments are not finite.
struct loan_terms {
  double rate = 0;
  double periods = 0;
  double principal = 0;
  double future_value = 0;
  bool paid_in_advance = false;
};

/// The interest in the payments first..last, counted from 1; both are rounded up, after a
/// payment in advance has moved them to the interest period before.
double cumulative_interest(const loan_terms& loan, double first, double last);

/// The repayment in the payments whose numbers, counted from 1, lie in first..last.
double cumulative_principal(const loan_terms& loan, double first, double last);

}  // namespace norvu::inline functions
