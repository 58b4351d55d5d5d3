/*
 * Computes what an asset loses in value by four depreciation methods. Straight-line and
 * sum-of-digits spread cost less salvage over the life, while the two declining methods use closed
 * forms for the book value instead of looping over earlier periods. Periods and lives are not
 * checked here.
 */
#include "functions/finance/depreciation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/calendar.h"
#include "functions/finance/compounding.h"

namespace norvu::inline functions {

namespace {

long double double_declining_book_value(const asset_terms& asset, double periods) {
  // The cap keeps a life below 2 from taking more than the whole book value, and keeps the negated
  // rate within growth_factor's range.
  const long double rate = std::min(2.0L / asset.life, 1.0L);
  // Cost 1000, salvage 100 and life 5 give 129.60 after period 4 and 100 instead of 77.76 after
  // period 5, which therefore loses 29.60.
  return std::max<long double>(asset.cost * growth_factor(-rate, periods), asset.salvage);
}

}  // namespace

double straight_line_depreciation(const asset_terms& asset) {
  return (asset.cost - asset.salvage) / asset.life;
}

double sum_of_digits_depreciation(const asset_terms& asset, double period) {
  const double sum_of_digits = asset.life * (asset.life + 1) / 2;
  // A life of 5 has a digit sum of 15, so period 1 takes 5/15 and period 5 takes 1/15.
  return (asset.life - period + 1) / sum_of_digits * (asset.cost - asset.salvage);
}

double double_declining_depreciation(const asset_terms& asset, double start, double end) {
  return static_cast<double>(double_declining_book_value(asset, start) -
                             double_declining_book_value(asset, end));
}

double fixed_declining_periods(const asset_terms& asset, double first_year_months) {
  return std::floor(first_year_months != 0 ? asset.life + 1 : asset.life);
}

double fixed_declining_depreciation(const asset_terms& asset, double period,
                                    double first_year_months) {
  const double exact_rate = 1 - std::pow(asset.salvage / asset.cost, 1 / asset.life);
  constexpr int thousandths = 1000;  // the rate is rounded to three decimals
  const long double rate =
      std::round(thousandths * exact_rate) / static_cast<long double>(thousandths);
  const double first_share = first_year_months != 0 ? first_year_months / months_per_year : 1;

  const long double first = asset.cost * rate * first_share;
  if (period == 1) return static_cast<double>(first);

  const long double full_year = (asset.cost - first) * growth_factor(-rate, period - 2) * rate;
  const bool is_rest_of_year =
      first_year_months != 0 && period == fixed_declining_periods(asset, first_year_months);
  // A first year of 6 months leaves half a year's loss to the extra period.
  return static_cast<double>(is_rest_of_year ? full_year * (1 - first_share) : full_year);
}

}  // namespace norvu::inline functions
