/*
 * Turns a bond into a list of payments timed in coupon periods from settlement, then prices that
 * list. The three schedule builders differ in how they place and scale the coupons of an irregular
 * first or last period, and each records the accrued interest. bond_price discounts a schedule and
 * subtracts that interest, and bond_yield inverts bond_price by bracketing and bisection.
 */
#include "functions/finance/bonds.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline functions {

namespace {

constexpr double price_tolerance = 1e-8;
constexpr double first_trial_yield = 0.10;
constexpr double trial_step = 0.05;
constexpr int even_trial_steps = 200;
constexpr double max_yield = 1e6;
constexpr int max_bisections = 50;

double coupon_amount(const bond_terms& bond) {
  // A rate of 0.06 paid twice a year gives 3 per 100 of face value.
  return bond.rate * face_value / bond.coupons.frequency;
}

/// `count` coupons a period apart, the first after `first_time` periods.
bond_schedule coupon_schedule(const bond_terms& bond, int count, double first_time,
                              double periods_accrued) {
  bond_schedule schedule{{}, coupon_amount(bond) * periods_accrued, bond.coupons.frequency};
  for (int k = 0; k < count; ++k)
    schedule.payments.push_back({first_time + k, coupon_amount(bond)});
  return schedule;
}

/// A yield at which the price has fallen to the given one, or below it.
std::optional<double> yield_bound(const bond_schedule& schedule, double price) {
  double yield = first_trial_yield;
  // Tries 0.10, 0.15 and so on up to 10.10 in even steps, then doubles to 20.20, 40.40 and beyond,
  // so that huge yields take few more trials.
  for (int steps = 0; yield <= max_yield; ++steps) {
    if (bond_price(schedule, yield) <= price) return yield;
    yield = steps < even_trial_steps ? yield + trial_step : 2 * yield;
  }
  return std::nullopt;
}

}  // namespace

bond_schedule regular_bond_schedule(const bond_terms& bond) {
  const coupon_position settled = coupon_locate(bond.settlement, bond.maturity, bond.coupons);
  bond_schedule schedule =
      coupon_schedule(bond, settled.count, settled.share_after(), settled.share_before());
  // The count is at least 1 and the last coupon falls on maturity, so there is a payment to carry
  // the redemption.
  schedule.payments.back().amount += bond.redemption;
  return schedule;
}

bond_schedule odd_first_bond_schedule(const bond_terms& bond, int issue, int first_coupon) {
  // Once the first coupon date is reached, the odd period no longer affects what is still to be
  // paid.
  if (bond.settlement >= first_coupon) return regular_bond_schedule(bond);

  const coupon_position settled = coupon_locate(bond.settlement, bond.maturity, bond.coupons);
  int count = settled.count;
  double first_time = settled.share_after();
  if (issue < coupon_date(first_coupon, -1, bond.coupons)) {
    // A long first period passes over coupon dates on which nothing is paid.
    count = coupon_locate(first_coupon, bond.maturity, bond.coupons).count + 1;
    // Moves the first payment past the skipped dates. With half-yearly 30/360 coupons, settlement
    // on 1 February and a first coupon on the next 1 January, the nearest date is 150/180 of a
    // period away and 2 dates are counted, so the time is 0.83 + 1.
    first_time += coupon_locate(bond.settlement, first_coupon, bond.coupons).count - 1;
  }

  bond_schedule schedule = coupon_schedule(
      bond, count, first_time, accrued_periods(issue, first_coupon, bond.settlement, bond.coupons));
  // Scales the first coupon to its period's length, before the redemption is added: when a single
  // payment is left, it is both first and last, and the redemption must not be scaled.
  schedule.payments.front().amount *= odd_first_periods(issue, first_coupon, bond.coupons);
  schedule.payments.back().amount += bond.redemption;
  return schedule;
}

bond_schedule odd_last_bond_schedule(const bond_terms& bond, int last_coupon) {
  bond_schedule schedule;
  double last_coupon_time = 0;
  if (bond.settlement < last_coupon) {
    // The last regular coupon stands in for maturity here, so these payments carry no redemption.
    const coupon_position settled = coupon_locate(bond.settlement, last_coupon, bond.coupons);
    schedule = coupon_schedule(bond, settled.count, settled.share_after(), settled.share_before());
    last_coupon_time = schedule.payments.back().time;
  } else {
    const double elapsed = odd_last_periods(last_coupon, bond.settlement, bond.coupons);
    schedule = coupon_schedule(bond, 0, 0, elapsed);
    schedule.simple_interest = true;
    // Negative because the last coupon lies before settlement. With an odd period of 1.5 and 0.5
    // elapsed, the final payment comes at time 1.0 and pays 1.5 coupons, of which 0.5 is accrued.
    last_coupon_time = -elapsed;
  }
  const double odd_periods = odd_last_periods(last_coupon, bond.maturity, bond.coupons);
  schedule.payments.push_back(
      {last_coupon_time + odd_periods, bond.redemption + coupon_amount(bond) * odd_periods});
  return schedule;
}

double bond_price(const bond_schedule& schedule, double yield) {
  const double rate = yield / schedule.frequency;
  if (schedule.simple_interest) {
    double value = 0;
    for (const cash_flow& payment : schedule.payments) {
      value += payment.amount / (1 + payment.time * rate);
    }
    return value - schedule.accrued_interest;
  }
  return present_value(schedule.payments, rate) - schedule.accrued_interest;
}

std::optional<double> bond_yield(const bond_schedule& schedule, double price) {
  if (price <= 0) return std::nullopt;
  const auto excess = [&](double yield) { return bond_price(schedule, yield) - price; };
  // Within a hundred-millionth of the price, and of a unit once the price is above it: a
  // tiny price would otherwise be met by every yield that brings the bond near nothing.
  const double tolerance = price_tolerance * std::min(price, 1.0);
  if (std::abs(excess(0)) < tolerance) return 0;
  // Discounting at a higher yield lowers the price, so a price above the one at a yield of 0 would
  // need a negative yield.
  if (excess(0) < 0) return std::nullopt;

  const std::optional<double> bound = yield_bound(schedule, price);
  if (!bound) return std::nullopt;
  double low = 0;
  double high = *bound;
  double yield = high;
  // The price at low stays above the target and the price at high stays at or below it, so the
  // yield remains between them. The first trial is the bound itself, which may already match.
  for (int steps = 0; steps <= max_bisections; ++steps) {
    const double difference = excess(yield);
    if (std::abs(difference) < tolerance) break;
    (difference < 0 ? high : low) = yield;
    yield = (low + high) / 2;
  }
  return yield;
}

double macaulay_duration(const bond_schedule& schedule, double yield) {
  std::vector<cash_flow> weighted = schedule.payments;
  for (cash_flow& payment : weighted) payment.amount *= payment.time;
  const double rate = yield / schedule.frequency;
  // The accrued interest plays no part in the weights. Dividing by the frequency turns periods
  // into years: a mean of 7 half-yearly periods is 3.5 years.
  return present_value(weighted, rate) / present_value(schedule.payments, rate) /
         schedule.frequency;
}

}  // namespace norvu::inline functions
