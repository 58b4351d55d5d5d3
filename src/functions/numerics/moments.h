#pragma once

#include <cmath>

namespace norvu::inline functions {

/// The mean and spread of a sample, updated value by value (Welford). Working with deviations
/// keeps the digits that the textbook sum of squares cancels, and equal values have no spread
/// at all.
struct sample_moments {
  double count = 0;
  double mean = 0;
  double squared_deviations = 0;

  void add(double value) {
    count += 1;
    const double deviation = value - mean;
    mean += deviation / count;
    squared_deviations += deviation * (value - mean);
  }

  double sample_variance() const { return squared_deviations / (count - 1); }
};

/// The moments of a sample of pairs.
struct paired_moments {
  sample_moments x;
  sample_moments y;
  double deviation_products = 0;

  void add(double x_value, double y_value) {
    const double x_deviation = x_value - x.mean;
    x.add(x_value);
    y.add(y_value);
    deviation_products += x_deviation * (y_value - y.mean);
  }

  /// Pearson's r; not a number when either side is constant.
  double correlation() const {
    const long double spread =
        static_cast<long double>(x.squared_deviations) * y.squared_deviations;
    return static_cast<double>(deviation_products / std::sqrt(spread));
  }
};

}  // namespace norvu::inline functions
