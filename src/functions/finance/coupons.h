#pragma once

// The coupon calendar of a security. Dates are serials; a coupon date outside the calendar raises
// "invalid date".

#include "engine/base/calendar.h"

namespace norvu::inline functions {

struct coupon_terms {
  int frequency = 1;  ///< Coupons a year: 1, 2 or 4.
  day_count_basis basis = day_count_basis::thirty_360;
};

/// The date some coupon periods after, or before, `anchor`.
int coupon_date(int anchor, int periods, coupon_terms terms);

/// The days from one date to another: by 30/360 under that basis, and actual days otherwise.
int day_count(int from, int to, coupon_terms terms);

/// The length of the coupon period between two dates; under 30/360 all have the same.
int coupon_period_days(int start, int end, coupon_terms terms);

/// Where a date lies among the coupon dates that lead up to maturity.
struct coupon_position {
  int previous = 0;  ///< The last coupon date on or before it.
  int next = 0;
  int count = 0;  ///< Of the coupons after it.
  int days_before = 0;
  int days_after = 0;
  int period_days = 0;

  double share_before() const { return static_cast<double>(days_before) / period_days; }
  double share_after() const { return static_cast<double>(days_after) / period_days; }
};

/// For a settlement not after maturity. Each coupon date is reckoned from maturity itself, so a
/// short month does not shift the others.
coupon_position coupon_locate(int settlement, int maturity, coupon_terms terms);

/// The coupon periods, with their fraction, over which interest has accrued at settlement: from
/// issue up to the first coupon, and after that from the latest coupon.
double accrued_periods(int issue, int first_coupon, int settlement, coupon_terms terms);

/// The length in coupon periods of an irregular first period.
double odd_first_periods(int issue, int first_coupon, coupon_terms terms);

/// The coupon periods from the last regular coupon to a date not before it.
double odd_last_periods(int last_coupon, int date, coupon_terms terms);

}  // namespace norvu::inline functions
