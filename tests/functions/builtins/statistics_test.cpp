/*
 * Compares statistical functions with reference values, and checks which samples they refuse. Each
 * test fills its own columns and passes formulas to the fixture, which enters them one after
 * another in a scratch cell. The conditional forms get the most care: beside fixed cases, random
 * sheets compare the direct test of a cell with an evaluated equivalent, and an edit must reach
 * formulas whose condition is an expression or a text.
 */
#include "functions/function_test.h"

#include <random>
#include <string>

using namespace norvu;

namespace {

class Statistics : public test::function_test {
 protected:
  // A and B have eight values each and can be paired. C has five, so it suits the two-sample tests
  // but leaves cells missing from a pair.
  void fill_samples() {
    fill_column("A1", {12.9, 13.5, 12.8, 15.6, 17.2, 19.2, 12.6, 15.3});
    fill_column("B1", {12.7, 13.6, 12.0, 15.2, 16.8, 20.0, 12.0, 15.9});
    fill_column("C1", {9.1, 14.4, 3.3, 8.2, 21.5});
  }
};

// Values from NumPy 1.24.2 and SciPy 1.10.1.
TEST_F(Statistics, SummariesAgreeWithSciPy) {
  fill_samples();
  enter("A9", "label");
  // The label in A9 takes no part in the numeric summaries, but @COUNT includes it: nine filled
  // cells in A1..A20, the number, the text and A9 again make 12, and blank A10 adds nothing.
  // Quartile 3.9 is cut to 3, at sorted position 0.75*7 = 5.25, hence 15.6 + 0.25*1.6 = 16.
  expect({
      {"@SUM(A1..A7,A8,A9)", 119.1},
      {"@AVG(A1..A32767)", 14.8875},
      {"@MIN(A1..A9)", 12.6},
      {"@MAX(-1,A1..A9)", 19.2},
      {"@GMEAN(A1..A9)", 14.72799785662663},
      {"@HMEAN(A1..A9)", 14.578097749630379},
      {"@MSQ(A1..A9)", 226.64875},
      {"@RMS(A1..A9)", 15.054858019921676},
      {"@SSQ(A1..A9)", 1813.19},
      {"@SSE(A1..A9)", 40.08875},
      {"@VAR(A1..A9)", 5.01109375},
      {"@VARS(A1..A9)", 5.726964285714284},
      {"@STD(A1..A9)", 2.2385472409578493},
      {"@STDS(A1..A9)", 2.3931076627921035},
      {"@MEDIAN(A1..A9)", 14.4},
      {"@PERCENTILE(A1..A9,0.3)", 12.96},
      {"@QUARTILE(A1..A9,3.9)", 16},
      {"@CORR(A1..A8,B1..B8)", 0.9866273379893695},
      {R"(@COUNT(A1..A20,1,"text",A9,A10))", 12},
  });
}

TEST_F(Statistics, DistributionsAndTestsAgreeWithSciPy) {
  fill_samples();
  constexpr double series_accuracy = 1e-9;
  // C1..C8 ends in three blank cells, which the two-sample tests leave out. A sample tested
  // against itself has a variance ratio of 1, and so a probability of 1.
  expect({
      {"@T(7,1.9)", 0.9503969902663183, series_accuracy},
      {"@T(3.5,-2.5)", 0.037847321904745025, series_accuracy},
      {"@F(4,11,2.7)", 0.913453683381362, series_accuracy},
      {"@F(2,3,0)", 0},
      {"@TTEST(A1..A8,13)", 0.060894747045179956, series_accuracy},
      {"@PTTEST(A1..A8,B1..B8)", 0.5936347078702963, series_accuracy},
      {"@TTEST2EV(A1..A8,C1..C8)", 0.19809086984998142, series_accuracy},
      {"@TTEST2UV(A1..A8,C1..C8)", 0.3189899052401102, series_accuracy},
      {"@FTEST(A1..A8,C1..C8)", 0.016662904041941255, series_accuracy},
      {"@FTEST(A1..A8,A1..A8)", 1, series_accuracy},
  });
}

TEST_F(Statistics, RefuseUnfitSamples) {
  fill_samples();
  enter("E1", "=1/0");
  // An empty range gives 0 for a sum or a median, but an error where a mean, an extreme or a
  // variance is wanted. The pooled test needs three values in both samples together, and one from
  // each makes only two. The error in E1 must come through any range that covers it.
  expect({
      {"@SUM(D1..D9)", 0},
      {"@MEDIAN(D1..D9)", 0},
      {"@SUM(A1..Y32767)", message::cell_operand_error},
      {"@AVG(D1..D9)", message::sample_below_1},
      {"@MAX(D1..D9)", message::sample_below_1},
      {"@VAR(D1..D9)", message::population_below_1},
      {"@STDS(1)", message::sample_below_2},
      {"@GMEAN(2,0)", message::operand_not_positive},
      {"@HMEAN(2,0)", message::operand_zero},
      {"@T(0,1)", message::degrees_of_freedom_not_positive},
      {"@F(1,1,-1)", message::f_negative},
      {"@TTEST2EV(A1..A1,B1..B1)", message::pooled_sample_below_3},
      {"@PTTEST(A1..A8,C1..C8)", message::sample_missing_from_pair},
      {"@CORR(A1..A8,B1..B7)", message::range_dimensions_differ},
  });
}

TEST_F(Statistics, SpreadDoesNotCancelOrOverflow) {
  // NIST StRD NumAcc3: certified mean 1000000.2, standard deviation 0.1.
  std::vector<double> numacc3{1000000.2};
  // Each pair lies 0.1 below and above the mean, so the squares add up to 1000 * 0.01, and
  // dividing by 1000 gives a variance of 0.01.
  for (int pair = 0; pair < 500; ++pair) numacc3.insert(numacc3.end(), {1000000.1, 1000000.3});
  fill_column("A1", numacc3);
  fill_column("B1", {0.1, 0.1, 0.1});
  // 60,000 values of 1 and -1.
  fill_column("C1", std::vector<double>(30000, 1));
  fill_column("D1", std::vector<double>(30000, -1));
  // Squares of numbers near 1e8 are near 1e16, where a double no longer resolves units, so
  // subtracting large sums could not give exactly 1. Three times 0.1 also adds up to slightly more
  // than 0.3, yet the spread must be exactly 0. With 60,000 values, 60000 * 59999 exceeds a signed
  // 32-bit integer.
  expect({
      {"@STDS(A1..A1001)", 0.1, 1e-8},
      {"@CSTDS(A1..A1001,1)", 0.1, 1e-8},
      {"@CORR(A1..A1000,A2..A1001)", -0.9995, 1e-4},
      {"@VARS(1e8+1,1e8+2,1e8+3)", 1, exactly},
      {"@STD(B1..B3)", 0, exactly},
      {"@TTEST(B1..B3,5)", 1, exactly},
      {"@TTEST(C1..D30000,0.008)", 0.05005, 1e-3},
  });
}

TEST_F(Statistics, ConditionalFormsTestEachCell) {
  fill("A1", {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
  enter("A6", "label");
  // "#" is the tested cell and "#{-1}" its left neighbour, so the first case adds 40 and 50.
  // Arguments between the range and the condition are added untested: 3+4+5 plus B2 gives 32. A
  // condition may yield a text that is itself a condition, chosen anew for each cell: "#==1" in
  // rows 1 and 2 and "#==5" below give 1+5 = 6.
  expect({
      {"@CSUM(B1..B5,#{-1}>3)", 90},
      {R"(@CSUM(A1..A5,B2,"=#>2"))", 32},
      {R"(@CSUM(A1..A5,@ROW()<3 ? "#==1" : "#==5"))", 6},
      {"@CCOUNT(A1..A9,A6,A7,1)", 7},
      {"@CAVG(A1..A6,#>2)", 4},
      {"@CMIN(A1..A5,#>2)", 3},
      {"@CMAX(A1..A5,#<3)", 2},
      {"@CVAR(A1..A5,#>2)", 2.0 / 3},
      {"@CVARS(A1..A5,#>2)", 1},
      {"@CSTD(A1..A5,#>3)", 0.5},
      {"@CAVG(A1..A5,0)", message::sample_below_1},
      {"@CVARS(A1..A5,#==1)", message::sample_below_2},
      {"@CSUM(A1..A5,#)", message::non_numeric_operand},
      {R"(@CSUM(A1..A5,"#>"))", message::cannot_parse_condition},
      {"@CSUM(A1..A5,1/(#-3))", message::divide_by_zero},
      {"@CSUM(1,1)", message::improper_argument_type},
  });
}

// A comparison of the tested cell with a number is made on the cell's number without evaluating
// it; behind "1 ?" the same comparison is evaluated for every cell, and must agree.
TEST_F(Statistics, ConditionsOnTheTestedCellAgreeWithTheirEvaluation) {
  // The order matters: the first six entries are numbers that can also serve as limits, the first
  // eight give no error, and the last two are errors. New entries must keep these groups, because
  // the picks below rely on 6, 8 and 10.
  const char* const contents[] = {"0", "1", "2", "-1", "2.5", "3", "label", "=2", "=@NA", "=1/0"};
  const char* const ops[] = {"==", "!=", "<", ">", "<=", ">="};
  // The seed is fixed, so a failure can be repeated with the same standard library. Another
  // library may spread the same random bits differently.
  std::mt19937 random{7};
  const auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>{0, count - 1}(random);
  };
  for (int sheet_round = 0; sheet_round < 20; ++sheet_round) {
    // Most sheets hold no error, so that most conditions give a number.
    const int kinds = sheet_round % 4 == 0 ? 10 : 8;
    for (int row = 1; row <= 60; ++row) {
      const std::string at = "A" + std::to_string(row);
      if (pick(5) == 0) {
        // About one cell in five is cleared, which also removes what an earlier round left there.
        enter(at, "");
      } else {
        enter(at, contents[pick(kinds)]);
      }
    }
    for (const char* function : {"@CSUM", "@CCOUNT", "@CAVG"}) {
      for (const char* op : ops) {
        const std::string limit = contents[pick(6)];
        // The tested cell stands on either side, since "#<2" and "2<#" need opposite comparisons
        // when the limit is handled directly.
        for (const std::string& test : {"#" + std::string{op} + limit, limit + op + "#"}) {
          const std::string range = std::string{function} + "(A1..A60,";
          // The outcome behind "1?" is the reference for both forms below, the plain condition and
          // the same condition given as text.
          const std::string expected = outcome(range + "1?" + test + ":0)");
          EXPECT_EQ(outcome(range + test + ")"), expected) << test;
          EXPECT_EQ(outcome(range + "\"" + test + "\")"), expected) << test;
        }
      }
    }
  }
}

TEST_F(Statistics, ConditionalSumsFollowAnEdit) {
  fill_column("A1", {1, 2, 3, 4, 5});
  enter({{"C1", "=@CSUM(A1..A5,#>2)"}, {"C2", R"(=@CSUM(A1..A5,"#>2"))"}});
  EXPECT_EQ(shown("C1") + " " + shown("C2"), "12 12");
  // The sum goes from 3+4+5 to 3+4+10. The condition given as text must follow the edit as well.
  enter("A5", "=10");
  EXPECT_EQ(shown("C1") + " " + shown("C2"), "17 17");
}

TEST_F(Statistics, RankValues) {
  fill_column("A1", {3, 2, 1, 2, 7});
  // Stored in another order than that of their addresses.
  fill_column("D1", {8, 8});
  fill_column("C1", {9, 9});
  // Among 1, 2, 2, 3, 7 one of four steps lies below 2, hence 0.25. A value between two samples is
  // interpolated: 4 is a quarter of the way from 3 to 7, so 0.75 + 0.25/4 = 0.8125. A tie for the
  // mode goes to the value met first, and in a range that follows addresses: 9 in column C comes
  // before 8 in column D, although it was entered later.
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

TEST_F(Statistics, FrequencySpillsItsClassesLikeItsBins) {
  fill_column("A1", {1, 5, 10, 11, 20, 21});
  fill_column("B1", {10, 20});
  fill("C1", {{0.5, 4.9, 5.1}, {20, 5, 11}});
  // Bins in a column give a column of counts and bins in a row give a row, with one class more
  // than there are bins.
  expect_block("@FREQUENCY(A1..A6,B1..B2)", {{3}, {2}, {1}});
  expect_block("@FREQUENCY(A1..A6,C1..E1)", {{0, 1, 1, 4}});
  // Each class is counted on its own, above the previous bin and up to its own, even when bins are
  // unsorted. For 20, 5, 11 that gives 5 values up to 20, none above 20 and up to 5, then 10 and
  // 11, then 20 and 21, so a value may count twice.
  expect_block("@FREQUENCY(A1..A6,C2..E2)", {{5, 0, 2, 2}});
}

}  // namespace
