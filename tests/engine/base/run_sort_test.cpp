/*
 * Compares a sort that works on already ordered runs with the standard sort, over inputs built
 * from a chosen number of runs, and checks that it follows a given comparison.
 */
#include "engine/base/run_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace norvu;

namespace {

/// Ascending runs of random lengths and values, with repeated values among them.
std::vector<int> runs_of(std::mt19937& random, int runs, int size) {
  std::vector<int> items(size);
  // With 1000 items there are 501 possible values, so some must repeat.
  std::uniform_int_distribution<int> value{0, size / 2};
  std::generate(items.begin(), items.end(), [&] { return value(random); });
  std::vector<int> cuts{0, size};
  std::uniform_int_distribution<int> cut{0, size};
  // Cuts may coincide, which leaves empty runs, so `runs` is an upper limit on the pieces sorted
  // here.
  for (int run = 1; run < runs; ++run) cuts.push_back(cut(random));
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t run = 0; run + 1 < cuts.size(); ++run) {
    std::sort(items.begin() + cuts[run], items.begin() + cuts[run + 1]);
  }
  return items;
}

TEST(SortByRuns, SortsAsTheStandardSortDoesWithFewRunsOrMany) {
  // A fixed seed makes a failing input come back on the next run.
  std::mt19937 random{20261229};
  for (const int runs : {1, 2, 3, 8, 9, 40}) {
    for (const int size : {0, 1, 2, 17, 1000}) {
      for (int round = 0; round < 20; ++round) {
        std::vector<int> items = runs_of(random, runs, size);
        std::vector<int> expected = items;
        std::sort(expected.begin(), expected.end());
        sort_by_runs(items.begin(), items.end(), std::less<>{});
        ASSERT_EQ(items, expected) << runs << " runs of " << size;
      }
    }
  }
}

TEST(SortByRuns, TakesTheOrderOfItsComparison) {
  // Under `greater` the runs are the descending stretches: 5, then 6, then 7 1, then 2, then 9 3.
  std::vector<int> items{5, 6, 7, 1, 2, 9, 3};
  sort_by_runs(items.begin(), items.end(), std::greater<>{});
  EXPECT_EQ(items, (std::vector<int>{9, 7, 6, 5, 3, 2, 1}));
}

}  // namespace
