/*
 * Checks straight-line, sum-of-digits and declining-balance depreciation against amounts that can
 * mostly be worked by hand, and against the messages for bad input. @DDB takes 2/5 of the
 * remaining value, so 1000 loses 400, 240, then 144, but stops at salvage: from 1000 to 800 it
 * gives 200, then 0. @DB with a first year of 7 months has a seventh period for a life of 6.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using DepreciationFunctions = test::function_test;

TEST_F(DepreciationFunctions, Depreciation) {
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

}  // namespace
