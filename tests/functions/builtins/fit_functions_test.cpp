/*
 * Fits lines, polynomials and several columns by least squares, first on noisy data with reference
 * values, then on an exact line where the answers are plain. Results that fill several cells are
 * compared as blocks, row by row.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using FitFunctions = test::function_test;

// Values from numpy.linalg.lstsq and scipy.stats.
TEST_F(FitFunctions, FitByLeastSquares) {
  // Column A is x, column C is y, and column B is all ones.
  fill("A1", {{1, 1, 2.1}, {2, 1, 3.9}, {3, 1, 8.2}, {4, 1, 15.8}, {5, 1, 26.1}, {6, 1, 37.7}});
  constexpr double digits = 1e-9;
  // The degree 2.7 is cut to 2. The first row holds the coefficients, highest power first, then
  // the residual variance. Below stand their standard errors with R squared, then the t values
  // with F, then the probabilities. Each t is a coefficient over its error: 1.30357 / 0.0676312 =
  // 19.2747.
  expect_block("@PLS(A1..A6,C1..C6,2.7)",
               {{1.30357142857, -1.91928571429, 2.58, 0.170761904762},
                {0.0676312027975, 0.483614333048, 0.739214512329, 0.999473278608},
                {19.2747041994, -3.96862868433, 3.49019121915, 2846.30535416},
                {0.000305010768298, 0.0285910648811, 0.0397613390321, 1.20884727345e-05}},
               digits);
  // No constant term is added here, so the ones in column B supply it, and -9.58667 is the
  // intercept.
  expect_block("@LLS(A1..B6,C1..C6)",
               {{7.20571428571, -9.58666666667, 15.9881904762},
                {0.955829945311, 3.72242283278, 0.934245115905},
                {7.53869903434, -2.5753835868, 56.8319831304},
                {0.00165830236509, 0.0616271414411, 0.00165830236509}},
               digits);
  expect_block("@POLYCOEF(A1..A6,C1..C6,2)", {{1.30357142857}, {-1.91928571429}, {2.58}}, digits);
  expect_block("@POLYFIT(A1..A6,C1..C6,2)",
               {{1.96428571429},
                {3.95571428571},
                {8.55428571429},
                {15.76},
                {25.5728571429},
                {37.9928571429}},
               digits);
  // The ones that help @LLS break @LINCOEF, which has its own intercept: the two columns are then
  // dependent. Two points are too few for a line, and three too few for a parabola.
  expect({
      {"@POLYFIT(A1..A3,C1..C3,2)", message::data_set_below_degree},
      {"@POLYFIT(A1..A6,C1..C6,11)", message::polynomial_degree_out_of_range},
      {"@LINCOEF(A1..A2,C1..C2)", message::data_set_below_3},
      {"@LINCOEF(A1..A6,C1..C5)", message::improper_dimensions},
      {"@LINCOEF(A1..A7,C1..C7)", message::non_numeric_vector},
      {"@LINCOEF(B1..B6,C1..C6)", message::dependent_columns},
      {"@LLS(A1..B2,C1..C2)", message::improper_dimensions},
  });
}

TEST_F(FitFunctions, FitAndExtendAnExactLine) {
  // The points lie on y = 2x + 1, set out in rows to show that vectors may run across.
  fill("A1", {{1, 2, 3}, {3, 5, 7}});
  expect_block("@LINCOEF(A1..C1,A2..C2)", {{2, 1}});
  expect_block("@LINFIT(A1..C1,A2..C2)", {{3, 5, 7}});
  // With no residual the errors are 0 and the t and F ratios have no finite value, so 1e15 stands
  // in for them, with probabilities of 0.
  expect_block("@PLS(A1..C1,A2..C2,1)", {{2, 1, 0}, {0, 0, 1}, {1e15, 1e15, 1e15}, {0, 0, 0}},
               1e-7);
  // The new x values are read row by row, 1, 2, 3, 3, 5, 7, and the answers come back as one
  // column.
  expect_block("@TREND(A1..C2,A1..C1,A2..C2)", {{3}, {5}, {7}, {7}, {11}, {15}});

  fill_column("E1", std::vector<double>(20, 4));
  expect_block("@TREND(E1..E20,A1..C1,A2..C2)", test::number_rows(20, {9}));
  expect({
      {"@FORECAST(4,A1..C1,A2..C2)", 9},
      {"@FORECAST(E1,A1..C1,A2..C2)", message::improper_argument_type},
      {"@FORECAST(4,A1..C1,5)", message::improper_argument_type},
      {"@TREND(F1..F9,A1..C1,A2..C2)", message::non_numeric_vector},
  });
}

}  // namespace
