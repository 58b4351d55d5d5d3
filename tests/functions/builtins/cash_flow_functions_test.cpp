/*
 * Checks rates of return and present values over ranges of cash flows, both evenly spaced and
 * dated.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using CashFlowFunctions = test::function_test;

// Values from mpmath 1.2.1 at 40 digits.
TEST_F(CashFlowFunctions, CashFlows) {
  fill_column("A1", {-100, 21, 21, 21, 21, 21});
  // Empty cells and labels pay nothing but still take up a period: @NPV gives -100/1.1 + 60/1.1^3
  // + 70/1.1^6, about -6.317.
  enter({{"B1", "=-100"}, {"B3", "=60"}, {"B4", "label"}, {"B6", "=70"}});
  fill("C1", {{-10000, 39448}, {2750, 39508}, {4250, 39751}, {3250, 39859}, {2750, 39904}});
  // These are the flows of column C times 1e9, so the search for the rate must end at the same
  // result whatever the size of the amounts.
  fill_column("E1", {-1e13, 2.75e12, 4.25e12, 3.25e12, 2.75e12});
  expect({
      {"@IRR(0.1,A1..A20)", 0.01648695203871726, 1e-10},
      {"@IRR(0.1,B1..B32767)", 0.07711040214961877, 1e-10},
      {"@IRR(0.1,A1..A1)", message::too_few_cash_flows},
      {"@IRR(0.1,B5..B7)", message::too_few_cash_flows},
      {"@IRR(0.1,F1..F9)", message::no_real_root},
      {"@IRR(0.1,A2..A3)", message::rate_found_below_minus_one},
      {"@NPV(0.1,B1..B32767)", -6.317027751231846},
      {"@NPV(0.1,A1..B2)", message::cash_flow_not_vector},
      {"@MIRR(C1..C9,0.1,0.12)", 0.11731331412707736},
      {"@MIRR(C2..C5,0.1,0.12)", message::need_inflow_and_outflow},
      {"@XNPV(0.09,C1..C5,D1..D5)", 2088.5427416531315},
      {"@XIRR(0.1,C1..C5,D1..D5)", 0.37455679475552045, 1e-10},
      {"@XIRR(0.1,E1..E5,D1..D5)", 0.37455679475552045, 1e-10},
      {"@XNPV(0.09,C1..C5,D1..D4)", message::values_dates_differ},
      {"@XNPV(0.09,C1..C6,D1..D6)", message::non_numeric_cash_flow},
      {"@XNPV(0.09,C1..C2,C3..C4)", message::starting_date_not_first},
  });
}

}  // namespace
