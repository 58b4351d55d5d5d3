/*
 * Checks the elementary functions in three ways: against high-precision values, on cases that must
 * be exact, and on arguments outside each domain. Later tests fix how text, blank cells, errors
 * and ranges are read, which differs from function to function. The last test draws random numbers
 * and checks their statistics with the sheet's own functions.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using MathFunctions = test::function_test;

// Values from mpmath 1.2.1 at 40 digits.
TEST_F(MathFunctions, AgreeWithArbitraryPrecision) {
  // @ATAN2 takes x before y, so (1,2.5) equals @ATAN(2.5). @ERF with two limits is a difference,
  // 0.99532 - 0.52050 = 0.47482. @LNGAMMA near zero is close to -ln x, so 1e-20 gives 20 ln 10 =
  // 46.05. Cases with their own tolerance are held less tightly than the rest.
  expect({
      {"@ACOS(0.3)", 1.2661036727794992},
      {"@ACOSH(2.5)", 1.566799236972411},
      {"@ASIN(0.3)", 0.3046926540153975},
      {"@ASINH(-2.5)", -1.6472311463710958},
      {"@ATAN(2.5)", 1.1902899496825317},
      {"@ATAN2(1,2.5)", 1.1902899496825317},
      {"@ATANH(0.3)", 0.3095196042031117},
      {"@COS(2.5)", -0.8011436155469337},
      {"@COSH(2.5)", 6.132289479663686},
      {"@DEGREES(2.5)", 143.2394487827058},
      {"@EXP(2.5)", 12.182493960703473},
      {"@FACT(170)", 7.257415615307999e306},
      {"@GAMMA(0.5)", 1.772453850905516, 1e-9},
      {"@GAMMA(7.3)", 1271.4236336639087, 1e-9},
      {"@LN(2.5)", 0.9162907318741551},
      {"@LNGAMMA(100)", 359.1342053695754, 1e-10},
      {"@LNGAMMA(1e-20)", 46.051701859880914, 1e-10},
      {"@LOG(2.5)", 0.3979400086720376},
      {"@LOG10(2.5)", 0.3979400086720376},
      {"@LOG2(2.5)", 1.3219280948873624},
      {"@PI", 3.141592653589793},
      {"@RADIANS(30)", 0.5235987755982989},
      {"@SIGMOID(1)", 0.2689414213699951},
      {"@SIN(2.5)", 0.5984721441039565},
      {"@SINH(2.5)", 6.0502044810397875},
      {"@SQRT(2.5)", 1.5811388300841898},
      {"@TAN(2.5)", -0.7470222972386603},
      {"@TANH(2.5)", 0.9866142981514303},
      {"@ERF(0.5)", 0.5204998778130465, 1e-7},
      {"@ERF(2)", 0.9953222650189527, 1e-7},
      {"@ERF(0.5,2)", 0.4748223872059062, 1e-7},
      {"@ERF(1e300)", 1},
      {"@ERFC(1)", 0.15729920705028513, 1e-6},
  });
}

TEST_F(MathFunctions, WholeNumbersAndRoundingAreExact) {
  // @INT cuts toward zero and @FLOOR goes down, and a half rounds away from zero. @MOD takes the
  // sign of the dividend but @MODULUS that of the divisor: -7 gives -1 and 2. Scaling 1e300 by
  // 1e15 would overflow, yet @ROUND must return it unchanged. A small negative that rounds to 0
  // must show no minus sign.
  expect({
      {"@ABS(-2.75)", 2.75, exactly},
      {"@INT(-2.75)", -2, exactly},
      {"@FRAC(-2.75)", -0.75, exactly},
      {"@FLOOR(-2.75)", -3, exactly},
      {"@CEIL(2.25)", 3, exactly},
      {"@ROUND(2.5,0)", 3, exactly},
      {"@ROUND(-2.5,0)", -3, exactly},
      {"@ROUND(1234.5678,2.9)", 1234.57, exactly},
      {"@ROUND(123456,-5)", 100000, exactly},
      {"@ROUND(1e300,15)", 1e300, exactly},
      {"@STRING(@ROUND(-0.001,2),2)", "0.00"},
      {"@STRING(@INT(-0.5),0)", "0"},
      {"@MOD(7,3)", 1, exactly},
      {"@MOD(-7,3)", -1, exactly},
      {"@MOD(7,-3)", 1, exactly},
      {"@MOD(-6,3)", 0, exactly},
      {"@MODULUS(-7,3)", 2, exactly},
      {"@FACT(0)", 1, exactly},
      {"@FACT(20)", 2432902008176640000.0, exactly},
      {"@PERMUT(5.9,2.9)", 20, exactly},
      {"@PRODUCT(2,4,-7)", -56, exactly},
  });
}

TEST_F(MathFunctions, RefuseWhatIsOutsideTheirDomain) {
  // 170 is the last factorial a double can hold, so 171 is refused beforehand. Overflow has two
  // messages, depending on the function: @COSH(1000) and @EXP(1000) differ.
  expect({
      {"@ACOS(1.01)", message::domain_closed_unit},
      {"@ACOSH(0.99)", message::domain_at_least_1},
      {"@ATANH(-1)", message::domain_open_unit},
      {"@ATAN2(0,0)", message::all_arguments_zero},
      {"@COSH(1000)", message::floating_exception},
      {"@EXP(1000)", message::infinity_or_nan},
      {"@LN(0)", message::domain_positive},
      {"@SQRT(-1)", message::argument_negative},
      {"@FACT(171)", message::domain_0_to_170},
      {"@FACT(2.5)", message::argument_not_integer},
      {"@PERMUT(3,4)", message::n_k_order},
      {"@PERMUT(1e300,1e299)", message::infinity_or_nan},
      {"@MOD(1,0)", message::divide_by_zero},
      {"@ROUND(1,16)", message::places_beyond_15},
      {"@ERF(-1)", message::lower_limit_negative},
      {"@ERF(1,-1)", message::upper_limit_negative},
      {R"(@SQRT("nine"))", 0},
      {R"(@MOD("nine",2))", message::improper_argument_type},
  });
}

// A function of one number reads a text as 0, and most others refuse it; an empty cell is 0.
TEST_F(MathFunctions, ReadTextAsNumbersAsEachFunctionSays) {
  enter({{"A1", "label"}, {"A2", "=2"}, {"A3", "=1/0"}});
  // Even the text "7" counts as 0 in @ABS, and @STRING treats a range as 0 too. An error in a cell
  // is reported rather than read as 0.
  expect({
      {"@ABS(A1)+@ABS(A4)+@ABS(\"7\")", 0},
      {"@ABS(A1..A2)", message::improper_argument_type},
      {"@ABS(A3)", message::cell_operand_error},
      {"@MOD(A1,2)", message::improper_argument_type},
      {"@MOD(A2,A4+3)+@MOD(A4,2)", 2},
      {"@DATE(A1,1,1)", message::arguments_not_numeric},
      {"@STRING(A1..A2,1)&@STRING(\"x\",1)", "0.00.0"},
  });
}

TEST_F(MathFunctions, ReadRangesRowByRow) {
  fill("A1", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  enter({{"E1", "label"}, {"E3", "=2"}, {"F1", "=1/0"}});
  // @POLY takes its coefficients highest power first, here 1, 2, 4, 5, 9, 7, which at 10 make
  // 124597. Shapes may differ if the counts agree: a row times a column is 1*1 + 2*4 + 3*7 = 30.
  // @DOT reads the label and the blank as 0, while @PRODUCT skips them, giving 6 * 2 = 12. A zero
  // ends @PRODUCT before it reaches the error in F1.
  expect({
      {"@POLY(10,A1..B2,C3,7)", 124597},
      {"@POLY(2,A1..D1)", message::improper_coefficient_type},
      {"@SUMPRODUCT(A1..C1,A1..A3)", 30},
      {"@DOT(A1..B2,B2..C3)", 94},
      {"@DOT(A1..A3,E1..E3)", 14},
      {"@DOT(A1..B2,C1..C3)", message::incompatible_range_dimensions},
      {"@DOT(D1..D3,F1..F3)", message::cell_operand_error},
      {"@VECLEN(C1,A2..A2,E1,12)", 13},
      {"@PRODUCT(A1..C1,E1..E3,D1)", 12},
      {"@PRODUCT(2,0,F1)", 0},
  });
}

TEST_F(MathFunctions, RandomNumbersHaveTheirMeanAndSpread) {
  for (int row = 1; row <= 4000; ++row) {
    // Rows count from 1 and columns from 0, so these fill A1..A4000 and B1..B4000.
    cell_set_formula(sheet, {row, 0}, "=@RAND");
    cell_set_formula(sheet, {row, 1}, "=@GRAND");
  }
  recalculate_all();

  // Each bound is more than seven standard errors away.
  expect({
      {"@MIN(A1..A4000)>=0 && @MAX(A1..A4000)<1", 1},
      {"@AVG(A1..A4000)", 0.5, 0.08},
      {"@AVG(B1..B4000)", 0, 0.12},
      {"@STD(B1..B4000)", 1, 0.1},
  });
}

}  // namespace
