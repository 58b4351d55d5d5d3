/*
 * Checks coupon dates, prices, yields, durations and accrued interest of bonds, with regular
 * periods and with an odd first or last one. Dates are serial day numbers, and the optional last
 * argument chooses the day count. Many yields are checked by feeding a price from the same table
 * back in.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using BondFunctions = test::function_test;

// From 15 February 1999 (36206) to 15 November 2007 (39401), and from 10 March 2021 (44265).
TEST_F(BondFunctions, CouponDates) {
  // Subtracting @DATE makes 0 the expected result for a date. From 15 November to 15 February
  // there are 15+31+31+15 = 92 days. When several arguments are bad, the function decides which
  // one is reported: with the same dates and frequency 3, @COUPNUM names the settlement and
  // @COUPDAYBS the frequency.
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

// Values from QuantLib 1.29: FixedRateBond, 30/360 (USA) or actual/actual (ISMA).
TEST_F(BondFunctions, BondsAgreeWithQuantLib) {
  constexpr double price = 1e-12;
  constexpr double yield = 1e-8;
  // The last @ACCRINT runs for 15 months from its issue, yet it gives only the interest since the
  // coupon of 15 November 1998: 90 of 360 days at 5.75, which is 1.4375.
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
TEST_F(BondFunctions, AnOddLastPeriodEarnsSimpleInterest) {
  constexpr double price = 1e-10;
  // In the second row the 30/360 count gives 130 days from the last coupon to maturity, 35 to
  // settlement and 95 between settlement and maturity. The price is (100 + 3*130/180) / (1 +
  // 0.0225*95/180) - 3*35/180, about 100.3843. In the fourth row the odd period is longer than
  // half a year, so it spans two quasi-coupon periods.
  expect({
      {"@ODDLPRICE(45329,45458,45214,0.02,0.08,100,2,0)", 97.9084605781235, price},
      {"@ODDLPRICE(45432,45529,45397,0.06,0.045,100,2)", 100.384342186535, price},
      {"@ODDLPRICE(45432,45529,45397,0.06,0.045,100,2,1)", 100.386093426224, price},
      {"@ODDLPRICE(45616,45713,45397,0.06,0.045,100,2)", 100.349135268684, price},
      {"@ODDLYIELD(45432,45529,45397,0.06,100.3905689048,100,2)", 0.0447635410061683, 1e-8},
  });
}

TEST_F(BondFunctions, AYieldIsFoundOrRefusedAtOnce) {
  // A price of 0.01 for 100 a year later gives 100/0.01 - 1 = 9999. Two years at 1 percent pay
  // back 102 in all, so a price of 102 yields 0, and 105 is refused instead of giving a negative
  // yield.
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
