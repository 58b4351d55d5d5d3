/*
 * Checks securities that pay no coupon before maturity, whose prices and yields follow from a day
 * count and one payment. @DISC, for example, is 2.025/100 * 360/141. @YIELDMAT and @PRICEMAT undo
 * each other on the same bond. A bill of 365 days compounds half-yearly: a price of 1/1.21 yields
 * 2 * (1.1 - 1) = 0.2, and one day more is refused.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using DiscountFunctions = test::function_test;

// Values from Gnumeric 1.12.55, where they are not worked out here.
TEST_F(DiscountFunctions, DiscountedSecurities) {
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

}  // namespace
