/*
 * Compares summaries of samples with reference values, then tries data on which simple formulas
 * for the spread lose their digits. The first test takes its samples from the shared fixture, the
 * second fills columns of its own.
 */
#include "functions/builtins/samples.h"

using namespace norvu;

namespace {

using SummaryFunctions = test::sample_test;

// Values from NumPy 1.24.2 and SciPy 1.10.1.
TEST_F(SummaryFunctions, SummariesAgreeWithSciPy) {
  fill_samples();
  enter("A9", "label");
  // The expected values hang together: the squares add up to 1813.19, an eighth of which is the
  // mean square 226.64875. The squared deviations, 40.08875, give the variance when divided by 8
  // and the sample variance when divided by 7.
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

TEST_F(SummaryFunctions, SpreadDoesNotCancelOrOverflow) {
  // NIST StRD NumAcc3: certified mean 1000000.2, standard deviation 0.1.
  std::vector<double> numacc3{1000000.2};
  for (int pair = 0; pair < 500; ++pair) numacc3.insert(numacc3.end(), {1000000.1, 1000000.3});
  fill_column("A1", numacc3);
  fill_column("B1", {0.1, 0.1, 0.1});
  // 60,000 values of 1 and -1.
  fill_column("C1", std::vector<double>(30000, 1));
  fill_column("D1", std::vector<double>(30000, -1));
  // Neighbours in column A lie on opposite sides of the mean, so the column shifted by one row
  // correlates at nearly -1.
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

}  // namespace
