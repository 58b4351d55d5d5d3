/*
 * Turns the moments of one or two samples into a statistic with its degrees of freedom, and that
 * into a probability. The t-tests differ in how they estimate the variance of the difference and
 * count the degrees, then share t_test; f_test goes to f_tail_prob directly.
 */
#include "functions/numerics/significance_tests.h"

#include <cmath>

#include "functions/numerics/special_functions.h"

namespace norvu::inline functions {

namespace {

std::optional<double> t_test(double degrees, double difference, double variance_of_difference) {
  if (variance_of_difference == 0) return 1;
  return t_tail_prob(degrees, difference / std::sqrt(variance_of_difference));
}

double variance_of_mean(const sample_moments& sample) {
  return sample.sample_variance() / sample.count;
}

}  // namespace

std::optional<double> t_test_one_sample(const sample_moments& sample, double mean) {
  return t_test(sample.count - 1, sample.mean - mean, variance_of_mean(sample));
}

std::optional<double> t_test_pooled(const sample_moments& first, const sample_moments& second) {
  // An empty sample would bring 1 / 0 into the variance below.
  if (first.count == 0 || second.count == 0) return std::nullopt;
  const double degrees = first.count + second.count - 2;
  const double pooled_variance = (first.squared_deviations + second.squared_deviations) / degrees;
  return t_test(degrees, first.mean - second.mean,
                pooled_variance * (1 / first.count + 1 / second.count));
}

std::optional<double> t_test_unequal_variances(const sample_moments& first,
                                               const sample_moments& second) {
  const double variance = variance_of_mean(first) + variance_of_mean(second);
  // The Welch-Satterthwaite degrees. Two samples of 5 with equal variances have shares of 0.5 and
  // weights of 0.25 / 4, which gives 1 / 0.125 = 8 degrees. Without any spread the shares are 0 /
  // 0, but t_test then returns before it uses the degrees.
  const auto weight = [variance](const sample_moments& sample) {
    const double share = variance_of_mean(sample) / variance;
    return share * share / (sample.count - 1);
  };
  return t_test(1 / (weight(first) + weight(second)), first.mean - second.mean, variance);
}

std::optional<double> f_test(const sample_moments& first, const sample_moments& second) {
  const bool second_is_wider = second.sample_variance() > first.sample_variance();
  const sample_moments& wider = second_is_wider ? second : first;
  const sample_moments& narrower = second_is_wider ? first : second;
  // The wider variance goes on top, so the ratio is at least 1. Two samples without spread count
  // as equal instead of giving 0 / 0.
  const double ratio =
      wider.sample_variance() == 0 ? 1 : wider.sample_variance() / narrower.sample_variance();

  const auto tail = f_tail_prob(wider.count - 1, narrower.count - 1, ratio);
  if (!tail) return std::nullopt;
  // Doubles the smaller tail: 0.02 gives 0.04, and 0.6 gives 2 - 1.2 = 0.8.
  return *tail > 0.5 ? 2 - 2 * *tail : 2 * *tail;
}

}  // namespace norvu::inline functions
