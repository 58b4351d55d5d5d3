/*
 * Keeps running statistics so that a list of any length is reduced without storing its numbers. A
 * caller starts from a default-constructed accumulator, feeds it through add, and passes it to one
 * of the result functions. Those check the count before they divide or return an extreme, and
 * several build on one another, so the checks of the inner function also cover the outer one.
 */
#pragma once

// Statistics that take in their numbers one by one, through `add`, and the results made of them.
// A result raises when there are too few numbers for it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "functions/builtins/arguments.h"
#include "functions/numerics/moments.h"

namespace norvu::inline functions {

// The default state is the empty sample, which the sum turns into 0 and the mean refuses.
struct sample_total {
  int count = 0;
  double sum = 0;

  void add(double value) {
    ++count;
    sum += value;
  }
};

struct sample_extremes {
  int count = 0;
  // Infinity is the neutral start: the first finite number replaces both extremes without a
  // special case. It also means that the count, not the value, must tell whether anything was
  // added.
  double smallest = std::numeric_limits<double>::infinity();
  double largest = -std::numeric_limits<double>::infinity();

  void add(double value) {
    ++count;
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
};

inline double summary_sum(const sample_total& total) {
  return total.sum;
}

inline double summary_mean(const sample_total& total) {
  func_require(total.count >= 1, message::sample_below_1);
  return total.sum / total.count;
}

inline double summary_min(const sample_extremes& extremes) {
  func_require(extremes.count >= 1, message::sample_below_1);
  return extremes.smallest;
}

inline double summary_max(const sample_extremes& extremes) {
  func_require(extremes.count >= 1, message::sample_below_1);
  return extremes.largest;
}

inline double summary_squared_deviations(const sample_moments& moments) {
  func_require(moments.count >= 1, message::population_below_1);
  return moments.squared_deviations;
}

// The count is checked in the inner call, before the division. For 2, 4 and 6 the squared
// deviations are 4 + 0 + 4 = 8, and the variance is 8 / 3.
inline double summary_population_variance(const sample_moments& moments) {
  return summary_squared_deviations(moments) / moments.count;
}

inline double summary_population_deviation(const sample_moments& moments) {
  return std::sqrt(summary_population_variance(moments));
}

// One number says nothing about the spread of a sample, so the minimum here is 2, where the
// population form accepts 1.
inline double summary_sample_variance(const sample_moments& moments) {
  func_require(moments.count >= 2, message::sample_below_2);
  return moments.sample_variance();
}

inline double summary_sample_deviation(const sample_moments& moments) {
  return std::sqrt(summary_sample_variance(moments));
}

}  // namespace norvu::inline functions
