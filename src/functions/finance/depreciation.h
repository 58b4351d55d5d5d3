#pragma once

namespace norvu::inline functions {

/// An asset with cost >= salvage >= 0. Its periods count from 1.
struct asset_terms {
  double cost = 0;
  double salvage = 0;
  double life = 0;
};

double straight_line_depreciation(const asset_terms& asset);

double sum_of_digits_depreciation(const asset_terms& asset, double period);

/// What the asset loses from the end of period `start` to the end of period `end` (whole numbers)
/// when each period takes 2 / life of its book value, down to the salvage value.
double double_declining_depreciation(const asset_terms& asset, double start, double end);

/// The number of periods over which `fixed_declining_depreciation` spreads.
double fixed_declining_periods(const asset_terms& asset, double first_year_months);

/// What the asset loses in a whole-numbered period at the fixed rate, rounded to three decimals,
/// that reaches the salvage value. A first year of some months (0 for a full one) leaves the rest
/// of a year to an extra last period.
double fixed_declining_depreciation(const asset_terms& asset, double period,
                                    double first_year_months);

}  // namespace norvu::inline functions
