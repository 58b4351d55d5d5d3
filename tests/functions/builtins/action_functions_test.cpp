/*
 * Checks functions that act as well as return a value, through the message line and the count of
 * bells.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using ActionFunctions = test::function_test;

TEST_F(ActionFunctions, AMessageShowsOnceInEachRecalculation) {
  cell_set_formula(sheet, {1, 0}, R"(=@MESSAGE(0,"never"))");
  for (const int row : {2, 3}) cell_set_formula(sheet, {row, 0}, R"(=@MESSAGE(1,"100% done"))");
  recalculate_all();
  EXPECT_EQ(screen.message_line, "100% done");
  EXPECT_EQ(screen.bells, 1);
  recalculate_all();
  EXPECT_EQ(screen.bells, 2);
}

TEST_F(ActionFunctions, AnAlarmPerformsItsActionOnlyWhenItGoesOff) {
  enter("A1", "'@SALARM(1,@S(A1))");
  expect({
      {R"(@ALARM(1,"1+1"))", 2},
      {"@ALARM(0,1/0)", 0},
      {"@SALARM(1,7)", 7},
  });
  // Only the first alarm rings: the second has condition 0 and never evaluates 1/0, and @SALARM
  // gives its 7 silently.
  EXPECT_EQ(screen.bells, 1);
  expect({
      {R"(@SALARM(1,"1+"))", message::cannot_parse_condition},
      {"@SALARM(1,@S(A1))", message::recursion_too_deep},
  });
}

}  // namespace
