/*
 * Finds coupon dates by stepping whole months from an anchor date, and measures time in coupon
 * periods. Searches start from a low estimate by calendar months and step up to the exact count.
 * coupon_locate works backwards from maturity or a first coupon, while periods_to_reach works
 * forwards from a coupon. The accrual and odd-period functions combine the whole periods found
 * this way with a fraction by day count.
 */
#include "functions/finance/coupons.h"

#include <algorithm>

#include "engine/base/eval_error.h"

namespace norvu::inline functions {

namespace {

constexpr int days_per_bond_year = 360;

int months_per_period(coupon_terms terms) {
  return months_per_year / terms.frequency;
}

/// No more than the number of periods that it takes to step from one date to, or past, the other.
int periods_at_least(int from, int to, coupon_terms terms) {
  const calendar_date first = date_split(from).value();
  const calendar_date second = date_split(to).value();
  const int months = (second.year - first.year) * months_per_year + second.month - first.month;
  // Days of the month are ignored, so callers step on from here. The minimum of 1 keeps the period
  // they end up with from being empty.
  return std::max(months / months_per_period(terms), 1);
}

/// The number of the first coupon after `anchor` that falls on or after `date`.
int periods_to_reach(int anchor, int date, coupon_terms terms) {
  // For quarterly coupons from 15 January 2020 to 10 March 2021, 14 months give an estimate of 4,
  // which reaches 15 January 2021, and one more step gives 5.
  int periods = periods_at_least(anchor, date, terms);
  while (coupon_date(anchor, periods, terms) < date) ++periods;
  return periods;
}

double ratio(int days, int period_days) {
  return static_cast<double>(days) / period_days;
}

double accrued_periods_after_first(int first_coupon, int settlement, coupon_terms terms) {
  const int periods = periods_to_reach(first_coupon, settlement, terms);
  const int start = coupon_date(first_coupon, periods - 1, terms);
  const int end = coupon_date(first_coupon, periods, terms);
  // The first period after the first coupon is measured by its nominal length, 360 / frequency
  // under 30/360, and later ones by the days counted between their ends. Under the other bases the
  // two are equal.
  return ratio(day_count(start, settlement, terms),
               periods == 1 ? coupon_period_days(start, end, terms) : day_count(start, end, terms));
}

double accrued_periods_from_issue(int issue, int first_coupon, int settlement, coupon_terms terms) {
  const coupon_position settled = coupon_locate(settlement, first_coupon, terms);
  // Issue and settlement share a coupon period, so a single fraction covers the time between them.
  if (issue >= settled.previous) {
    return ratio(day_count(issue, settlement, terms), settled.period_days);
  }
  const coupon_position issued = coupon_locate(issue, first_coupon, terms);
  // Adds the rest of the issue's period, the whole periods between and the started one. With 4
  // coupons left at issue and 1 at settlement, 2 whole periods lie between; half a period at
  // either end makes 3.
  return issued.share_after() + (issued.count - settled.count - 1) + settled.share_before();
}

}  // namespace

int coupon_date(int anchor, int periods, coupon_terms terms) {
  const int date = date_add_months(anchor, periods * months_per_period(terms));
  if (date == 0) func_raise(message::invalid_date);
  return date;
}

int day_count(int from, int to, coupon_terms terms) {
  return terms.basis == day_count_basis::thirty_360 ? days360(from, to) : to - from;
}

int coupon_period_days(int start, int end, coupon_terms terms) {
  return terms.basis == day_count_basis::thirty_360 ? days_per_bond_year / terms.frequency
                                                    : end - start;
}

coupon_position coupon_locate(int settlement, int maturity, coupon_terms terms) {
  // A settlement on a coupon date makes that date the previous one and leaves its coupon out of
  // the count. On maturity itself the count is still 1, with no days after.
  int count = periods_at_least(settlement, maturity, terms);
  while (coupon_date(maturity, -count, terms) > settlement) ++count;

  const int previous = coupon_date(maturity, -count, terms);
  const int next = coupon_date(maturity, 1 - count, terms);
  return {.previous = previous,
          .next = next,
          .count = count,
          .days_before = day_count(previous, settlement, terms),
          .days_after = day_count(settlement, next, terms),
          .period_days = coupon_period_days(previous, next, terms)};
}

double accrued_periods(int issue, int first_coupon, int settlement, coupon_terms terms) {
  // A settlement on the first coupon date itself still accrues from issue.
  return first_coupon < settlement
             ? accrued_periods_after_first(first_coupon, settlement, terms)
             : accrued_periods_from_issue(issue, first_coupon, settlement, terms);
}

double odd_first_periods(int issue, int first_coupon, coupon_terms terms) {
  const coupon_position issued = coupon_locate(issue, first_coupon, terms);
  // Half-yearly under 30/360, an issue on 1 April with a first coupon on the next 1 January has a
  // count of 2, which gives 1 + 90/180 = 1.5.
  return issued.count - 1 +
         ratio(issued.days_after, day_count(issued.previous, issued.next, terms));
}

double odd_last_periods(int last_coupon, int date, coupon_terms terms) {
  const int periods = periods_to_reach(last_coupon, date, terms);
  const int start = coupon_date(last_coupon, periods - 1, terms);
  const int end = coupon_date(last_coupon, periods, terms);
  // A date equal to the last coupon gives 0, since the search starts at 1 period and the fraction
  // is then empty.
  return periods - 1 + ratio(day_count(start, date, terms), day_count(start, end, terms));
}

}  // namespace norvu::inline functions
