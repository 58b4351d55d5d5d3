#pragma once

#include <optional>
#include <span>

namespace norvu::inline functions {

/// An amount and when it is paid, in the periods that the rate refers to.
struct cash_flow {
  double time = 0;
  double amount = 0;
};

/// What the flows are worth at time 0.
double present_value(std::span<const cash_flow> flows, double rate);

/// The rate, searched from `guess`, at which flows at ascending whole times are worth nothing. It
/// may lie below -1. Nothing when the search does not settle.
std::optional<double> periodic_rate_of_return(std::span<const cash_flow> flows, double guess);

/// The same for flows at any times and in any order.
std::optional<double> dated_rate_of_return(std::span<const cash_flow> flows, double guess);

/// The modified rate of return of amounts in consecutive periods: outflows are financed at one
/// rate and inflows reinvested at another. Nothing without both an inflow and an outflow.
std::optional<double> modified_rate_of_return(std::span<const double> amounts, double finance_rate,
                                              double reinvestment_rate);

}  // namespace norvu::inline functions
