#include "functions/finance/cash_flows.h"

#include <algorithm>
#include <cmath>

namespace norvu::inline functions {

namespace {

constexpr int max_steps = 50;
constexpr double tolerance = 1e-8;

/// A step this small, relative to the rate, is all that large amounts can resolve.
constexpr double relative_step_tolerance = 1e-12;

/// base^exponent, quick for the gap of one period that most flows have.
long double power(long double base, double exponent) {
  return exponent == 1 ? base : std::pow(base, static_cast<long double>(exponent));
}

struct derivatives {
  long double value = 0;
  long double slope = 0;
  long double curvature = 0;
};

/// The flows' worth at the time of the last, as a polynomial in the growth per period. Horner's
/// rule steps over the empty periods between two flows at once.
derivatives cash_flow_poly(std::span<const cash_flow> flows, long double growth) {
  derivatives sum;
  double time = flows.front().time;
  for (const cash_flow& flow : flows) {
    const double gap = flow.time - time;
    const long double factor = power(growth, gap);
    const long double slope = gap > 1 ? gap * power(growth, gap - 1) : gap;
    const long double curvature = gap > 1 ? gap * (gap - 1) * power(growth, gap - 2) : 0;
    sum = {sum.value * factor + flow.amount, sum.slope * factor + sum.value * slope,
           sum.curvature * factor + 2 * sum.slope * slope + sum.value * curvature};
    time = flow.time;
  }
  return sum;
}

/// The flows' worth at time `end`, and its slope in the rate.
derivatives xirr_sum(std::span<const cash_flow> flows, double end, double rate) {
  derivatives sum;
  for (const cash_flow& flow : flows) {
    const double span = end - flow.time;
    const double worth = flow.amount * std::pow(1 + rate, span);
    sum.value += worth;
    sum.slope += span * worth / (1 + rate);
  }
  return sum;
}

}  // namespace

double present_value(std::span<const cash_flow> flows, double rate) {
  const long double discount = 1 / (1.0L + rate);
  long double sum = 0;
  long double factor = 1;
  double time = 0;
  for (const cash_flow& flow : flows) {
    factor = flow.time == time + 1 ? factor * discount : power(discount, flow.time);
    time = flow.time;
    sum += factor * flow.amount;
  }
  return static_cast<double>(sum);
}

std::optional<double> periodic_rate_of_return(std::span<const cash_flow> flows, double guess) {
  // Zeros at the end would add a false root at a rate of -1.
  while (!flows.empty() && flows.back().amount == 0) flows = flows.first(flows.size() - 1);
  if (flows.empty()) return std::nullopt;

  long double growth = 1.0L + guess;
  for (int steps = 0; steps < max_steps; ++steps) {
    const derivatives worth = cash_flow_poly(flows, growth);
    const long double newton_step = worth.value / worth.slope;
    const long double step = newton_step / (1 - newton_step * (worth.curvature / worth.slope));
    growth -= step;
    if (std::abs(step) < tolerance) return static_cast<double>(growth - 1);
  }
  return std::nullopt;
}

std::optional<double> dated_rate_of_return(std::span<const cash_flow> flows, double guess) {
  double end = 0;
  for (const cash_flow& flow : flows) end = std::max(end, flow.time);

  double rate = guess;
  for (int steps = 0; steps <= max_steps; ++steps) {
    const derivatives worth = xirr_sum(flows, end, rate);
    if (std::abs(worth.value) < tolerance) return rate;
    const auto step = static_cast<double>(worth.value / worth.slope);
    rate -= step;
    if (std::abs(step) < relative_step_tolerance * (1 + std::abs(rate))) return rate;
  }
  return std::nullopt;
}

std::optional<double> modified_rate_of_return(std::span<const double> amounts, double finance_rate,
                                              double reinvestment_rate) {
  long double outflows_at_start = 0;
  long double inflows_at_end = 0;
  long double discount = 1;
  for (const double amount : amounts) {
    inflows_at_end *= 1.0L + reinvestment_rate;
    if (amount < 0) {
      outflows_at_start -= amount * discount;
    } else {
      inflows_at_end += amount;
    }
    discount /= 1.0L + finance_rate;
  }
  if (outflows_at_start == 0 || inflows_at_end == 0) return std::nullopt;

  const auto periods = static_cast<double>(amounts.size() - 1);
  return static_cast<double>(std::pow(inflows_at_end / outflows_at_start, 1.0L / periods) - 1);
}

}  // namespace norvu::inline functions
