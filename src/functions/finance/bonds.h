#pragma once

// Prices are per 100 of face value and net of accrued interest; rates and yields are annual.

#include <optional>
#include <vector>

#include "functions/finance/cash_flows.h"
#include "functions/finance/coupons.h"

namespace norvu::inline functions {

inline constexpr double face_value = 100;

/// A bond that is settled before it matures.
struct bond_terms {
  int settlement = 0;
  int maturity = 0;
  double rate = 0;
  double redemption = face_value;
  coupon_terms coupons;
};

/// What the buyer of a bond will be paid, in coupon periods from settlement.
struct bond_schedule {
  std::vector<cash_flow> payments;
  double accrued_interest = 0;
  int frequency = 1;
  /// Discounted by simple interest over the time to them rather than compounded: the one
  /// payment at maturity of a bond settled within its odd last period.
  bool simple_interest = false;
};

bond_schedule regular_bond_schedule(const bond_terms& bond);

/// A bond whose first period, from issue to the first coupon, is short or long.
bond_schedule odd_first_bond_schedule(const bond_terms& bond, int issue, int first_coupon);

/// A bond whose last period, from the last regular coupon to maturity, is short or long.
bond_schedule odd_last_bond_schedule(const bond_terms& bond, int last_coupon);

double bond_price(const bond_schedule& schedule, double yield);

/// The yield at which the price is within 1e-8 of the given one. Nothing for a price of 0, and for
/// one that no yield from 0 to a million gives.
std::optional<double> bond_yield(const bond_schedule& schedule, double price);

/// The mean time to the payments in years, weighted by their present values.
double macaulay_duration(const bond_schedule& schedule, double yield);

}  // namespace norvu::inline functions
