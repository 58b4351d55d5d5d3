/*
 * Compares probabilities and test statistics with reference values, then checks which samples are
 * refused. Both tests call fill_samples first, since their formulas read the ranges it fills.
 */
#include "functions/builtins/samples.h"

using namespace norvu;

namespace {

using DistributionFunctions = test::sample_test;

TEST_F(DistributionFunctions, DistributionsAndTestsAgreeWithSciPy) {
  fill_samples();
  // A looser tolerance for results that come from series. The last case needs no reference: a
  // sample tested against itself has equal variances, so its two-sided probability is 1.
  constexpr double series_accuracy = 1e-9;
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

TEST_F(DistributionFunctions, RefuseUnfitSamples) {
  fill_samples();
  // The sum over A1..Y32767 takes in this cell and so reports its error.
  enter("E1", "=1/0");
  // With no numbers in D1..D9, @SUM and @MEDIAN give 0 while @AVG, @MAX and @VAR refuse. @PTTEST
  // needs a partner for each value, so it refuses the A and C ranges that @TTEST2EV accepts above.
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

}  // namespace
