#pragma once

#include <optional>

#include "functions/numerics/moments.h"

// Each test gives its two-tailed probability, or nothing when the tail of the distribution cannot
// be computed. A t-test of samples without any spread gives 1.

namespace norvu::inline functions {

/// Whether a sample of two or more values has the given mean.
std::optional<double> t_test_one_sample(const sample_moments& sample, double mean);

/// Whether two samples of one variance, three or more values together, have the same mean.
std::optional<double> t_test_pooled(const sample_moments& first, const sample_moments& second);

/// Whether two samples of two or more values each have the same mean (Welch).
std::optional<double> t_test_unequal_variances(const sample_moments& first,
                                               const sample_moments& second);

/// Whether two samples of two or more values each have the same variance.
std::optional<double> f_test(const sample_moments& first, const sample_moments& second);

}  // namespace norvu::inline functions
