/*
 * Checks the money functions from annuities to bonds, by entering formulas and comparing values or
 * messages. Cases come in three kinds: results worked by hand, results from other programs, and
 * inputs that must be refused. Several functions are checked as inverses, such as a yield fed the
 * price just found from it. Where cells are filled first, the formulas below read them by address,
 * so moving a column changes the cases.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using Finance = test::function_test;

TEST_F(Finance, APaymentIsTypedShownAndEdited) {
  // The name is typed in small letters and comes back in capitals from input, while shown gives
  // the value, or for a period of 2.5 the message with the function's name in it.
  enter({{"A1", "=@pmt(1000,0.1,2)"}, {"A2", "=@pmt(1000,0.1,2.5)"}});
  EXPECT_EQ(shown("A1"), "576.19048");
  EXPECT_EQ(input("A1"), "=@PMT(1000,0.1,2)");
  EXPECT_EQ(shown("A2"), R"(Error - @PMT, "Period" must be an integer > 0)");
}

// Long values from mpmath 1.2.1 at 40 digits, and those of loans from Gnumeric 1.12.55.
TEST_F(Finance, AnnuitiesAndRates) {
  // Growth rates for @FVSCHEDULE: 1.1 * 1.2 = 1.32. The blank cells down to A9 leave the result
  // alone.
  fill_column("A1", {0.1, 0.2});
  // A zero rate is the plain sum, 3 * 100 = 300, and a rate of 1e-20 must agree, although adding
  // it to 1 changes nothing in a double. Ten to the 1000th overflows and is an error, but in @PV
  // the discount factor shrinks to nothing and leaves 100/0.1 = 1000. @CTERM(0.1,121,100) is ln
  // 1.21 / ln 1.1 = 2. @DOLLARDE reads 1.02 as 1 and 2/16, which is 1.125.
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

// Sum-of-digits gives 900 * 3/6 = 450 in the first of three years. @VDB from 1 to 3.9 covers the
// second and third periods, 240 + 144 = 384, as the end is cut to 3. @DB rounds its rate to three
// places, 1 - 0.1^(1/5) to 0.369, and six months of the first year take half of the 369.
TEST_F(Finance, Depreciation) {
  expect({
      {"@SLN(1000,100,9)", 100},
      {"@SLN(100,1000,9)", message::cost_salvage_order},
      {"@SYD(1000,100,3,1)", 450},
      {"@SYD(1000,100,0,1)", message::life_not_positive},
      {"@DDB(1000,100,5,3)", 144, exactly},
      {"@DDB(1000,800,5,1)", 200, exactly},
      {"@DDB(1000,800,5,2)", 0, exactly},
      {"@DDB(1000,100,1,1)", 900, exactly},
      {"@DDB(1000,0,4e9,4e9)", 6.76676416e-8, 1e-8},  // 2000 / (4e9 e^2)
      {"@DDB(1000,100,5,2.5)", message::life_period_not_integers},
      {"@VDB(1000,100,5,1,3.9)", 384, exactly},
      {"@VDB(1000,900,5,0,5)", 100, exactly},
      {"@VDB(1000,100,5,0,6)", message::life_period_order},
      {"@DB(1000,100,5,1)", 369, exactly},
      {"@DB(1000,100,5,1,6)", 184.5, exactly},
      {"@DB(1000000,100000,6,3,7)", 176814.44275},  // Gnumeric 1.12.55
      {"@DB(1000000,100000,6,7,7)", 15845.098473848073},
      {"@DB(1000,100,5,6)", message::life_period_order},
  });
}

// Values from mpmath 1.2.1 at 40 digits.
TEST_F(Finance, CashFlows) {
  // A1..A20 runs past the last flow, and the blank rows must not alter the rate.
  fill_column("A1", {-100, 21, 21, 21, 21, 21});
  // Blank cells and the label keep their place in time. The flows in rows 1, 3 and 6 give -100/1.1
  // + 60/1.1^3 + 70/1.1^6 = -6.317, so closing the gaps would change both @NPV and @IRR.
  enter({{"B1", "=-100"}, {"B3", "=60"}, {"B4", "label"}, {"B6", "=70"}});
  // Amounts go to column C and their dates to column D. @MIRR reads on to C9 but still counts five
  // flows, so its root is a fourth root.
  fill("C1", {{-10000, 39448}, {2750, 39508}, {4250, 39751}, {3250, 39859}, {2750, 39904}});
  // The amounts of column C times 1e9. A rate does not depend on scale, so @XIRR must find the
  // same one.
  fill_column("E1", {-1e13, 2.75e12, 4.25e12, 3.25e12, 2.75e12});
  // Two equal inflows, A2..A3, balance only where 1 + rate is -1, so the root is -2 and is
  // refused. C3..C4 read as dates have the second before the first, which @XNPV does not allow.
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

// From 15 February 1999 (36206) to 15 November 2007 (39401), and from 10 March 2021 (44265).
TEST_F(Finance, CouponDates) {
  // Coupons fall on 15 May and 15 November. The last one lies 92 days back and the next 89 ahead,
  // and together they make the period of 181. Fractions of a basis are dropped, so 2.7 acts as 2.
  // The basis can move the coupon date itself: from a maturity on 31 December, basis 1 finds 31
  // December 2020 and basis 0 the 30th. A previous coupon before the calendar begins is an invalid
  // date.
  expect({
      {"@COUPPCD(36206,39401,2)-@DATE(1998,11,15)", 0},
      {"@COUPNCD(36206,39401,2)-@DATE(1999,5,15)", 0},
      {"@COUPNUM(36206,39401,2)", 18},
      {"@COUPDAYBS(36206,39401,2,1)", 92},
      {"@COUPDAYSNC(36206,39401,2,2.7)", 89},
      {"@COUPDAYS(36206,39401,2,3)", 181},
      {"@COUPDAYS(36206,39401,4)", 90},
      {"@COUPNCD(44265,@DATE(2021,8,28),2,1)-@DATE(2021,8,28)", 0},
      {"@COUPNCD(44265,@DATE(2030,8,31),2,1)-@DATE(2021,8,30)", 0},
      {"@COUPPCD(44265,@DATE(2030,12,31),2,1)-@DATE(2020,12,31)", 0},
      {"@COUPPCD(44265,@DATE(2030,12,31),2,0)-@DATE(2020,12,30)", 0},
      {"@COUPNUM(39401,36206,3)", message::settlement_not_before_maturity},
      {"@COUPDAYBS(39401,36206,3)", message::invalid_frequency},
      {"@COUPNUM(36206,39401,2,4)", message::invalid_basis},
      {"@COUPPCD(2,100,1)", message::invalid_date},
      {"@ACCRINT(72000,72500,73050,0.1,100,1)", message::invalid_date},
  });
}

// Values from Gnumeric 1.12.55, where they are not worked out here.
TEST_F(Finance, DiscountedSecurities) {
  // @INTRATE gives 0.01442 * 360/90 = 0.05768 with its dates in either order. @ACCRINTM drops the
  // fraction of its par: 1000 * 0.1 * 75/365 = 20.5479, where 1000.9 would give more. The bill
  // price of 97.75 is 100 less 9% for 90 days of 360, and the second case repeats it on late
  // dates.
  expect({
      {"@DISC(39107,39248,97.975,100,2)", 0.051702127659574468},
      {"@INTRATE(39493,39583,1000000,1014420,2)", 0.05768},
      {"@INTRATE(39583,39493,1000000,1014420,2)", 0.05768},
      {"@PRICEDISC(39494,39508,0.0525,100,2)", 99.79583333333333},
      {"@RECEIVED(39493,39583,1000000,0.0575,2)", 1014584.6544071021},
      {"@YIELDDISC(39494,39508,99.795,100,2)", 0.052822571986858776},
      {"@YIELDMAT(39522,39755,39394,0.0625,100.0123)", 0.06095433369153852},
      {"@PRICEMAT(39522,39755,39394,0.0625,0.06095433369153852)", 100.0123},
      {"@PRICEMAT(39394,39755,39522,0.06,0.06)", message::settlement_before_issue},
      {"@ACCRINTM(39539,39614,0.1,1000.9,3)", 20.547945205479452},
      {"@TBILLPRICE(39538,39628,0.09)", 97.75},
      {"@TBILLPRICE(72960,73050,0.09)", 97.75},
      {"@TBILLYIELD(39538,39600,98.45)", 0.09141696292534281},
      {"@TBILLEQ(39538,39600,0.0914)", 0.094151493565943016},
      {"@TBILLEQ(39538,39903,360/365*(1-1/1.21))", 0.2},
      {"@TBILLEQ(39538,39904,0.09)", message::treasury_bill_too_long},
  });
}

// Values from QuantLib 1.29: FixedRateBond, 30/360 (USA) or actual/actual (ISMA).
TEST_F(Finance, BondsAgreeWithQuantLib) {
  constexpr double price = 1e-12;
  // Yields are solved by iteration and so get a wider tolerance than prices, which are summed
  // directly.
  constexpr double yield = 1e-8;
  // The long first period runs from 10 February 2020 to 1 January 2021, with a quasi-coupon date
  // on 1 July 2020 (44013). Settlement is tried before, on and a day after that date, then on and
  // after the first coupon. Interest accrues by quasi-period: up to 44014 it is 3 * 142/182 + 3 *
  // 1/184 = 2.35696. After the first coupon it starts again, 3 * 40/181 = 0.66298.
  expect({
      {"@PRICE(36206,39401,0.0575,0.065,100,2)", 95.04287439939, price},
      {"@PRICE(44265,47723,0.04,0.031,100,4,1)", 107.3622743948, price},
      {"@PRICE(44265,47723,0.04,0.031,105,1,1)", 111.0177751082, price},
      {"@YIELD(36206,39401,0.0575,95.04287439939,100,2)", 0.065, yield},
      {"@DURATION(36206,39401,0.0575,0.065,2)", 6.842387806556, price},
      {"@MDURATION(44265,47723,0.04,0.031,4,1)", 7.926676690126, price},

      // A short first period; then a long one, around a quasi-coupon date and after the first
      // coupon.
      {"@ODDFPRICE(39763,44256,39736,39873,0.0785,0.0625,100,2,1)", 113.5977174741, price},
      {"@ODDFPRICE(43910,46023,43871,44197,0.06,0.05,100,2,1)", 104.9123922312, price},
      {"@ODDFPRICE(44013,46023,43871,44197,0.06,0.05,100,2,1)", 104.7000151044, price},
      {"@ODDFPRICE(44014,46023,43871,44197,0.06,0.05,100,2,1)", 104.6980764699, price},
      {"@ODDFPRICE(44197,46023,43871,44197,0.06,0.05,100,2,1)", 104.3760319655, price},
      {"@ODDFPRICE(44237,46023,43871,44197,0.06,0.05,100,2,1)", 104.2841782307, price},
      {"@ODDFYIELD(44013,46023,43871,44197,0.06,104.7000151044,100,2,1)", 0.05, yield},
      {"@ACCRINT(43871,44197,43910,0.06,100,2,1)", 0.6428571428571, price},
      {"@ACCRINT(43871,44197,44014,0.06,100,2,1)", 2.356963688485, price},
      {"@ACCRINT(43871,44197,44237,0.06,100,2,1)", 0.6629834254144, price},
      {"@ACCRINT(35749,35930,36206,0.0575,100,2)", 1.4375, price},

      // Before the last regular coupon.
      {"@ODDLPRICE(44964,45529,45397,0.06,0.045,100,2)", 102.220132257, price},
  });
}

// Settled within the odd last period, a bond is priced with simple interest over the
// quasi-coupon periods to maturity. Values from LibreOffice 7.4.
TEST_F(Finance, AnOddLastPeriodEarnsSimpleInterest) {
  constexpr double price = 1e-10;
  // The second case by hand, on 30/360: the period to maturity has 130 days, of which 35 have
  // accrued and 95 remain. The price is (100 + 3 * 130/180) / (1 + 0.045 * 95/360) - 3 * 35/180 =
  // 100.3843. The case settled on 45616 has an odd period longer than one quasi-period.
  expect({
      {"@ODDLPRICE(45329,45458,45214,0.02,0.08,100,2,0)", 97.9084605781235, price},
      {"@ODDLPRICE(45432,45529,45397,0.06,0.045,100,2)", 100.384342186535, price},
      {"@ODDLPRICE(45432,45529,45397,0.06,0.045,100,2,1)", 100.386093426224, price},
      {"@ODDLPRICE(45616,45713,45397,0.06,0.045,100,2)", 100.349135268684, price},
      {"@ODDLYIELD(45432,45529,45397,0.06,100.3905689048,100,2)", 0.0447635410061683, 1e-8},
  });
}

TEST_F(Finance, AYieldIsFoundOrRefusedAtOnce) {
  // On a coupon date, a bond whose yield equals its coupon costs 100. One payment of 100 for 0.01
  // a year earlier yields 100/0.01 - 1 = 9999. Four coupons of 0.5 make 102 the price at yield 0,
  // so 105 has no answer. From 30 to 31 May is 0 days on 30/360, so no yield can move the price to
  // 99. The last case prices the yield found for 1e-9 and divides, so 1 means a full round trip.
  expect({
      {"@PRICE(36295,39401,0.07,0.07,100,2)", 100},
      {"@YIELD(36295,39401,0.07,100,100,2)", 0.07, 1e-8},
      {"@YIELD(36295,36661,0,0.01,100,1)", 9999, 1e-5},
      {"@YIELD(36295,37026,0.01,102,100,2)", 0},
      {"@YIELD(36295,37026,0.01,105,100,2)", message::no_real_root},
      {"@YIELD(36295,39401,0.07,0,100,2)", message::no_real_root},
      {"@YIELD(@DATE(2020,5,30),@DATE(2020,5,31),0.07,99,100,2)", message::no_real_root},
      {"@ODDFPRICE(44013,44197,43871,44197,0.06,0.05,100,2)", message::first_coupon_order},
      {"@ODDLYIELD(45000,45397,45397,0.06,100,100,2)", message::last_coupon_order},
      {"@ODDFPRICE(44013,44500,43871,44105,0.06,@ODDFYIELD(44013,44500,43871,44105,0.06,1e-9,"
       "100,2),100,2)/1e-9",
       1, 1e-6},
  });
}

}  // namespace
