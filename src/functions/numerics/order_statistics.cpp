/*
 * Picks, ranks and counts values by their place in ascending order. percentile_of and
 * percent_rank_of both number positions from 0 to size - 1, which is what makes one the inverse of
 * the other. percentile_of works in the caller's storage through nth_smallest and builds on the
 * partial order that it leaves behind. The routines that take const spans scan them or sort a
 * copy.
 */
#include "functions/numerics/order_statistics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace norvu::inline functions {

double nth_smallest(std::span<double> values, std::size_t index) {
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(index);
  // The index must be below values.size(), since the result is read through nth. Afterwards
  // nothing behind nth is smaller than it, which percentile_of relies on.
  std::nth_element(values.begin(), nth, values.end());
  return *nth;
}

double percentile_of(std::span<double> values, double fraction) {
  if (values.empty()) return 0;
  // For 10, 20, 30, 40 and a fraction of 0.5 the position is 1.5: index 1, beyond 0.5, result 20 +
  // 0.5 * 10 = 25.
  const double position = static_cast<double>(values.size() - 1) * fraction;
  const auto index = static_cast<std::size_t>(position);
  const double beyond = position - static_cast<double>(index);

  const double lower = nth_smallest(values, index);
  // A whole position needs no neighbour. Fraction 1 must leave here, because nothing stands above
  // the last index.
  if (beyond == 0) return lower;
  // The values after index are unsorted but none is below lower, so their minimum is the next one
  // in order.
  const std::span<double> above = values.subspan(index + 1);
  return lower + beyond * (*std::min_element(above.begin(), above.end()) - lower);
}

std::optional<double> percent_rank_of(std::span<const double> values, double x) {
  double next_lower = -std::numeric_limits<double>::infinity();
  double next_not_lower = std::numeric_limits<double>::infinity();
  std::size_t lower_count = 0;
  for (const double value : values) {
    if (value < x) {
      ++lower_count;
      next_lower = std::max(next_lower, value);
    } else {
      next_not_lower = std::min(next_not_lower, value);
    }
  }

  auto rank = static_cast<double>(lower_count);
  // If x is one of the values, the count of lower ones is its rank. Otherwise the rank is
  // interpolated: for 10, 20, 40 and x = 25 it is 5 / 20 + 1 = 1.25, and the result 1.25 / 2 =
  // 0.625.
  if (next_not_lower != x) {
    if (lower_count == 0 || lower_count == values.size()) return std::nullopt;
    rank = (x - next_lower) / (next_not_lower - next_lower) + (rank - 1);
  }
  return values.size() == 1 ? 1 : rank / static_cast<double>(values.size() - 1);
}

std::optional<double> mode_of(std::span<const double> values) {
  // Sorted with their indices, each run of equal values begins with its first occurrence.
  std::vector<std::pair<double, std::size_t>> sorted;
  sorted.reserve(values.size());
  for (const double value : values) sorted.emplace_back(value, sorted.size());
  std::sort(sorted.begin(), sorted.end());

  std::size_t best_length = 0;
  std::size_t best_index = 0;
  for (std::size_t start = 0, end = 0; start < sorted.size(); start = end) {
    while (end < sorted.size() && sorted[end].first == sorted[start].first) ++end;
    const std::size_t length = end - start;
    // Runs arrive in order of value, so a tie must be settled by first index. In 3, 1, 3, 1 the
    // run of 1 is met first, then gives way to that of 3, which starts at index 0.
    if (length > best_length || (length == best_length && sorted[start].second < best_index)) {
      best_length = length;
      best_index = sorted[start].second;
    }
  }
  if (best_length < 2) return std::nullopt;
  return values[best_index];
}

std::vector<double> frequencies_of(std::span<const double> values, std::span<const double> bins) {
  std::vector<double> counts(bins.size() + 1);
  if (std::is_sorted(bins.begin(), bins.end())) {
    for (const double value : values) {
      // A value equal to a bin belongs to that bin's class; one above all bins gets the extra last
      // element.
      const auto bin = std::lower_bound(bins.begin(), bins.end(), value);
      counts[static_cast<std::size_t>(bin - bins.begin())] += 1;
    }
    return counts;
  }

  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  double up_to_previous = 0;
  for (std::size_t k = 0; k < bins.size(); ++k) {
    const auto up_to_bin = static_cast<double>(
        std::upper_bound(sorted.begin(), sorted.end(), bins[k]) - sorted.begin());
    // Unsorted bins can make the running count fall, and the difference is then held at 0. Bins
    // 20, 10 over 5, 15, 25 give 2, 0, 2, with 15 counted twice.
    counts[k] = std::max(up_to_bin - up_to_previous, 0.0);
    up_to_previous = up_to_bin;
  }
  counts.back() = static_cast<double>(sorted.size()) - up_to_previous;
  return counts;
}

}  // namespace norvu::inline functions
