#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// No value may be a NaN. Routines that take mutable values reorder them.

namespace norvu::inline functions {

/// The value that would stand at `index` (from 0) in ascending order.
double nth_smallest(std::span<double> values, std::size_t index);

/// The value a `fraction` (0..1) of the way through the ascending order, interpolating between
/// neighbours; 0 for no values.
double percentile_of(std::span<double> values, double fraction);

/// The inverse of `percentile_of`; the lowest rank of a repeated value, and 1 for the only one.
/// Nothing when x lies outside the values.
std::optional<double> percent_rank_of(std::span<const double> values, double x);

/// The most frequent value, the one met first among equally frequent ones. Nothing when no value
/// is repeated.
std::optional<double> mode_of(std::span<const double> values);

/// How many values lie up to the first bin, above each bin up to the next, and above the last.
/// With bins out of order a value may fall into several classes.
std::vector<double> frequencies_of(std::span<const double> values, std::span<const double> bins);

}  // namespace norvu::inline functions
