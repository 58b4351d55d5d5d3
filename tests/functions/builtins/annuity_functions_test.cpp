/*
 * Checks the loan, annuity and rate functions, mostly as a table of formulas with the value or the
 * message each must give. Many rows come in pairs that undo each other, such as @PV and @PMT or
 * @EFFECT and @NOMINAL.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using AnnuityFunctions = test::function_test;

TEST_F(AnnuityFunctions, APaymentIsTypedShownAndEdited) {
  enter({{"A1", "=@pmt(1000,0.1,2)"}, {"A2", "=@pmt(1000,0.1,2.5)"}});
  EXPECT_EQ(shown("A1"), "576.19048");
  EXPECT_EQ(input("A1"), "=@PMT(1000,0.1,2)");
  EXPECT_EQ(shown("A2"), R"(Error - @PMT, "Period" must be an integer > 0)");
}

// Long values from mpmath 1.2.1 at 40 digits, and those of loans from Gnumeric 1.12.55.
TEST_F(AnnuityFunctions, AnnuitiesAndRates) {
  // @FVSCHEDULE over A1..A9 gives 1*1.1*1.2 = 1.32, so the empty cells below change nothing; a
  // block two columns wide is refused.
  fill_column("A1", {0.1, 0.2});
  // Rates at the edges need care. With rate 0 a payment is simply 1000/4 = 250, and 1e-20 must
  // still give 300 although 1+1e-20 rounds to 1. A rate of -1 makes 1+rate zero and fails in the
  // arithmetic of @PV, while -2 is refused with a message of its own.
  expect({
      {"@FV(100,0.005,120)", 16387.934680646264},
      {"@FV(100,0,3)", 300},
      {"@FV(100,1e-20,3)", 300},
      {"@FV(100,9,1000)", message::floating_exception},
      {"@PV(100,0.005,120)", 9007.345332716865},
      {"@PV(100,0.1,10000)", 1000},
      {"@PV(100,-1,2)", message::floating_exception},
      {"@PV(100,-2,2)", message::rate_not_above_minus_one},
      {"@PMT(9007.345332716865,0.005,120)", 100},
      {"@PMT(1000,0,4)", 250},
      {"@PMT(1000,0.1,1e10)", message::integer_out_of_range},
      {"@RATE(121,100,2)", 0.1},
      {"@RATE(-121,100,2)", message::pv_fv_signs_differ},
      {"@CTERM(0.1,121,100)", 2},
      {"@CTERM(0,121,100)", message::rate_zero},
      {"@CTERM(-1,121,100)", message::rate_not_above_minus_one},
      {"@TERM(100,0.1,210)", 2},
      {"@TERM(100,-1,50)", message::rate_not_above_minus_one},
      {"@TERM(100,0,210)", message::infinity_or_nan},
      {"@CUMIPMT(0.0075,360,125000,13,24,0)", 11135.232130750843},
      {"@CUMPRINC(0.0075,360,125000,13,24,0)", 934.1071234208983},
      {"@CUMPRINC(0.01,1e15,1000,1,1e15,0)", 1000},
      {"@CUMIPMT(0.01,12,1000,3,2,0)", message::end_period_before_start},
      {"@IPMT(0.01,5,36,8000,500,1)", 71.27519843944067},
      {"@IPMT(0.1454,1.5,5,0,1696.83,1)", -32.23957128201647},
      {"@PPMT(0.01,5,36,8000,500,1)", 203.30067622316839},
      {"@IPMT(0,2,36,8000,0)", message::infinity_or_nan},
      {"@IPMT(0.01,1,36,-8000,0)", message::arguments_not_positive},
      {"@EFFECT(0.12,12)", 0.12682503013196972},
      {"@NOMINAL(0.12682503013196972,12)", 0.12},
      {"@EFFECT(0,12)", message::interest_rate_not_positive},
      {"@DOLLARDE(1.02,16)", 1.125},
      {"@DOLLARFR(1.625,8)", 1.5},
      {"@DOLLARFR(1.5,0.5)", message::fraction_below_1},
      {"@FVSCHEDULE(1,A1..A9)", 1.32},
      {"@FVSCHEDULE(1,A1..B2)", message::schedule_not_vector},
  });
}

}  // namespace
