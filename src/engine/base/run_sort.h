#pragma once

// Sorting what is mostly in order already.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace norvu::inline engine {

/// Sorts the range as `std::sort` does, with no promise about the order of equal items. Where it
/// is a few ascending runs, as a list of cells taken in nearly their storage order is, the runs are
/// merged in linear time instead.
template <std::random_access_iterator Iterator, class Less>
void sort_by_runs(Iterator first, Iterator last, Less less) {
  constexpr std::size_t most_runs = 8;
  std::vector<Iterator> run_starts;
  for (Iterator at = first; at != last && std::next(at) != last; ++at) {
    if (!less(*std::next(at), *at)) continue;
    if (run_starts.size() == most_runs) return std::sort(first, last, less);
    run_starts.push_back(std::next(at));
  }
  for (std::size_t run = 0; run < run_starts.size(); ++run) {
    const Iterator run_end = run + 1 < run_starts.size() ? run_starts[run + 1] : last;
    std::inplace_merge(first, run_starts[run], run_end, less);
  }
}

}  // namespace norvu::inline engine
