/*
 * Checks cumulative interest and principal against a balance carried forward period by period, for
 * payments at the end and at the start of a period. A second test covers fractional periods, which
 * the ledger does not reach.
 */
#include "functions/finance/annuities.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace norvu;

namespace {

TEST(Annuities, ClosedFormsAgreeWithALedger) {
  for (const bool in_advance : {false, true}) {
    const loan_terms loan{.rate = 0.02,
                          .periods = 12,
                          .principal = 5000,
                          .future_value = 300,
                          .paid_in_advance = in_advance};
    const double growth = std::pow(1.02, 12);
    // This payment takes the balance from 5000 to -300 at the end of the term. Paid in advance,
    // each payment earns one more period of interest, hence the division by 1.02.
    const double payment = (growth * 5000 + 300) * 0.02 / (growth - 1) / (in_advance ? 1.02 : 1);

    // It runs past the end of the term, which the routines do not check.
    double balance = loan.principal;
    double interest_paid = 0;
    for (int period = 1; period <= 15; ++period) {
      // The first payment in advance falls at the very start, before any interest has accrued.
      const double interest = in_advance && period == 1 ? 0 : loan.rate * balance;
      balance += interest - payment;
      interest_paid += interest;
      EXPECT_NEAR(cumulative_interest(loan, period, period), interest, 1e-9) << period;
      EXPECT_NEAR(cumulative_principal(loan, period, period), payment - interest, 1e-9) << period;
      EXPECT_NEAR(cumulative_interest(loan, 1, period), interest_paid, 1e-9) << period;
      EXPECT_NEAR(cumulative_principal(loan, 1, period), 5000 - balance, 1e-9) << period;
    }
  }
}

TEST(Annuities, AFractionalPeriodSettlesTheInterestPeriodsItReaches) {
  const loan_terms loan{
      .rate = 0.1454, .periods = 5, .future_value = 1696.83, .paid_in_advance = true};
  const double growth = std::pow(1.1454, 5);
  // No principal enters this payment, so the balance after the first one is -payment and the next
  // interest is negative.
  const double payment = 1696.83 * 0.1454 / (growth - 1) / 1.1454;
  // Paid in advance, period 1.5 settles interest period 0.5, and so the first one.
  EXPECT_NEAR(cumulative_interest(loan, 1.5, 1.5), 0.1454 * -payment, 1e-9);
  EXPECT_NEAR(cumulative_interest(loan, 0.5, 0.5), 0, 1e-12);
}

}  // namespace
