/*
 * Checks functions that depend on the order of values: picks by rank, percentiles, ranks, modes
 * and class counts. The columns hold few values in wide ranges, so blank cells must not count as
 * zeros.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using OrderFunctions = test::function_test;

TEST_F(OrderFunctions, RankValues) {
  fill_column("A1", {3, 2, 1, 2, 7});
  // Stored in another order than that of their addresses.
  fill_column("D1", {8, 8});
  fill_column("C1", {9, 9});
  // Sorted, column A reads 1, 2, 2, 3, 7. A position is cut to a whole number, so 2.9 asks for the
  // second largest, 3. Two values exceed 2, which gives it rank 3, or rank 2 when counted upwards.
  expect({
      {"@LARGE(A1..A9,2.9)", 3},
      {"@SMALL(A1..A9,1)", 1},
      {"@SMALL(A1..A9,6)", message::argument_out_of_range},
      {"@PERCENTILE(A1..A9,1)", 7},
      {"@PERCENTILE(7,0.3)", 7},
      {"@QUARTILE(A1..A9,4.5)", message::argument_out_of_range},
      {"@PERCENTRANK(A1..A9,2)", 0.25},
      {"@PERCENTRANK(A1..A9,4)", 0.8125},
      {"@PERCENTRANK(A1..A9,8)", message::argument_out_of_range},
      {"@PERCENTRANK(7,7)", 1},
      {"@PERCENTRANK(B1..B9,0)", message::argument_out_of_range},
      {"@RANK(2,A1..A9)", 3},
      {"@RANK(2,A1..A9,1)", 2},
      {"@RANK(4,A1..A9)", message::number_not_in_list},
      {"@MODE(1,2,2,3,3)", 2},
      {"@MODE(3,3,1,2,2)", 3},
      {"@MODE(B1..Y32767)", 9},
      {"@MODE(1,2,3)", message::no_duplicate},
  });
}

TEST_F(OrderFunctions, FrequencySpillsItsClassesLikeItsBins) {
  fill_column("A1", {1, 5, 10, 11, 20, 21});
  fill_column("B1", {10, 20});
  fill("C1", {{0.5, 4.9, 5.1}, {20, 5, 11}});
  // A bin includes its upper bound: 1, 5 and 10 fall in the first class, 11 and 20 in the second,
  // and 21 in the extra class above the last bin.
  expect_block("@FREQUENCY(A1..A6,B1..B2)", {{3}, {2}, {1}});
  expect_block("@FREQUENCY(A1..A6,C1..E1)", {{0, 1, 1, 4}});
  expect_block("@FREQUENCY(A1..A6,C2..E2)", {{5, 0, 2, 2}});
}

}  // namespace
