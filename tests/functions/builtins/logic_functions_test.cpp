/*
 * Checks the logical functions, which answer 1, 0 or -1 for unknown, and the functions that test
 * types, catch errors and pick one argument. Two tests need more than formulas: one changes the
 * sheet's recalculation settings to iterate a cell on itself, the other makes real files and a
 * named pipe.
 */
#include <sys/stat.h>

#include "engine/sheet/settings.h"
#include "functions/function_test.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

using LogicFunctions = test::function_test;

TEST_F(LogicFunctions, HaveThreeValues) {
  // Column A is true and column B false; C1 and A3 stay blank and count as unknown.
  fill("A1", {{1, 0}, {1, 0}});
  // Fractions are dropped, so 1.9 is true, while 2 is unknown. A deciding value beats an unknown:
  // one 0 settles @AND and one 1 settles @OR. Text is refused even after a 0 has settled the
  // answer.
  expect({
      {"@TRUE-@FALSE", 1},
      {"@AND(1,1.9,A1..A2)", 1},
      {"@AND(1,2)", -1},
      {"@AND(2,0)", 0},
      {"@AND(A1..A3)", -1},
      {"@AND(A1..Y32767)", 0},
      {"@OR(B1..B2)", 0},
      {"@OR(0,C1)", -1},
      {"@OR(C1,A1)", 1},
      {"@XOR(1,1,1)", 1},
      {"@XOR(A1..B2)", 0},
      {"@XOR(1,1e10)", -1},
      {"@NAND(1,1)", 0},
      {"@NAND(1,-1)", -1},
      {"@NOR(0,0)", 1},
      {"@NOT(B1)", 1},
      {"@NOT(3)", -1},
      {"@NOT(A1..A2)", message::improper_argument_type},
      {R"(@AND(0,"no"))", message::improper_argument_type},
  });
}

TEST_F(LogicFunctions, TellTypesAndErrors) {
  enter({{"A1", "label"}, {"A2", "=1/0"}});
  // A blank cell counts as a number. An error passes through @ISNUMBER but is caught by @ISERROR,
  // also inside @IF.
  expect({
      {"@ISNUMBER(A1)", 0},
      {"@ISNUMBER(A3)", 1},
      {"@ISNUMBER(A2)", message::cell_operand_error},
      {"@ISSTRING(A1)", 1},
      {"@ISSTRING(A1..A2)", message::improper_argument_type},
      {"@ISERROR(1/0)", 1},
      {"@ISERROR(@EXP(1000))", 1},
      {"@ISERROR(A2)", 1},
      {"@ISERROR(A1)", 0},
      {"@IF(@ISERROR(1/0),@T(7,0),0)", 0.5},
  });
}

TEST_F(LogicFunctions, EvaluateOnlyTheChosenArgument) {
  fill("A1", {{3}, {4}});
  // The 1/0 in an argument not chosen must never be worked out. @CHOOSE counts from 0 after
  // dropping the fraction, so 1.9 picks the second value and 2 is too far for two.
  expect({
      {"@IF(A1,1,1/0)", 1},
      {"@IF(B1,1,1/0)", message::divide_by_zero},
      {"@SUM(@IF(1,A1..A2,0))", 7},
      {R"(@IF("yes",1,0))", message::improper_argument_type},
      {R"(@CHOOSE(1.9,1/0,"second",1/0))", "second"},
      {"@CHOOSE(2,10,20)", message::selector_out_of_range},
      {"@CHOOSE(-1e10,10,20)", message::selector_out_of_range},
      {R"(@CHOOSE("a",10))", message::first_argument_not_numeric},
  });
}

TEST_F(LogicFunctions, InitStartsAnIteration) {
  sheet_set_recalc_method(sheet, recalc_method::foreground);
  sheet_set_iteration_limit(sheet, 60);
  // The formula refers to its own cell. @INIT supplies 1 for the first round, as a blank A1 would
  // divide by zero; then 1.5, 1.41667 and so on approach the square root of 2.
  enter("A1", "=@INIT(1,(A1+2/A1)/2)");
  recalculate_all();
  EXPECT_EQ(shown("A1"), "1.4142136");
}

TEST_F(LogicFunctions, FileExistsDoesNotWaitForAPipe) {
  const test::scratch_folder folder;
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a check
  // that opened the path would hang the test.
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
  enter({{"A1", "'" + folder.write("there", "")},
         {"A2", "'" + folder.path("absent")},
         {"A3", "'" + folder.path("pipe")}});
  expect({{"@FILEEXISTS(A1)", 1}, {"@FILEEXISTS(A2)", 0}, {"@FILEEXISTS(A3)", 1}});
}

}  // namespace
