/*
 * Checks the functions that sum, count or average only the cells that meet a condition, in which #
 * stands for the tested cell. Fixed cases come first, then random sheets on which two ways of
 * testing a condition must agree, and last an edit that must reach the results.
 */
#include <random>
#include <string>

#include "functions/function_test.h"

using namespace norvu;

namespace {

using ConditionalFunctions = test::function_test;

TEST_F(ConditionalFunctions, ConditionalFormsTestEachCell) {
  fill("A1", {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
  enter("A6", "label");
  // #{-1} looks one column to the left, so the first case adds 40+50. The condition is evaluated
  // anew at each cell: in the third, rows 1 and 2 test for 1 and the others for 5, giving 6.
  expect({
      {"@CSUM(B1..B5,#{-1}>3)", 90},
      {R"(@CSUM(A1..A5,B2,"=#>2"))", 32},
      {R"(@CSUM(A1..A5,@ROW()<3 ? "#==1" : "#==5"))", 6},
      {"@CCOUNT(A1..A9,A6,A7,1)", 7},
      {"@CAVG(A1..A6,#>2)", 4},
      {"@CMIN(A1..A5,#>2)", 3},
      {"@CMAX(A1..A5,#<3)", 2},
      {"@CVAR(A1..A5,#>2)", 2.0 / 3},
      {"@CVARS(A1..A5,#>2)", 1},
      {"@CSTD(A1..A5,#>3)", 0.5},
      {"@CAVG(A1..A5,0)", message::sample_below_1},
      {"@CVARS(A1..A5,#==1)", message::sample_below_2},
      {"@CSUM(A1..A5,#)", message::non_numeric_operand},
      {R"(@CSUM(A1..A5,"#>"))", message::cannot_parse_condition},
      {"@CSUM(A1..A5,1/(#-3))", message::divide_by_zero},
      {"@CSUM(1,1)", message::improper_argument_type},
  });
}

// A comparison of the tested cell with a number is made on the cell's number without evaluating
// it; behind "1 ?" the same comparison is evaluated for every cell, and must agree.
TEST_F(ConditionalFunctions, ConditionsOnTheTestedCellAgreeWithTheirEvaluation) {
  const char* const contents[] = {"0", "1", "2", "-1", "2.5", "3", "label", "=2", "=@NA", "=1/0"};
  const char* const ops[] = {"==", "!=", "<", ">", "<=", ">="};
  std::mt19937 random{7};
  const auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>{0, count - 1}(random);
  };
  for (int sheet_round = 0; sheet_round < 20; ++sheet_round) {
    // Most sheets hold no error, so that most conditions give a number.
    const int kinds = sheet_round % 4 == 0 ? 10 : 8;
    for (int row = 1; row <= 60; ++row) {
      const std::string at = "A" + std::to_string(row);
      if (pick(5) == 0) {
        enter(at, "");
      } else {
        enter(at, contents[pick(kinds)]);
      }
    }
    for (const char* function : {"@CSUM", "@CCOUNT", "@CAVG"}) {
      for (const char* op : ops) {
        // The first six contents are the plain numbers, so the limit is always one.
        const std::string limit = contents[pick(6)];
        for (const std::string& test : {"#" + std::string{op} + limit, limit + op + "#"}) {
          const std::string range = std::string{function} + "(A1..A60,";
          const std::string expected = outcome(range + "1?" + test + ":0)");
          EXPECT_EQ(outcome(range + test + ")"), expected) << test;
          EXPECT_EQ(outcome(range + "\"" + test + "\")"), expected) << test;
        }
      }
    }
  }
}

TEST_F(ConditionalFunctions, ConditionalSumsFollowAnEdit) {
  fill_column("A1", {1, 2, 3, 4, 5});
  enter({{"C1", "=@CSUM(A1..A5,#>2)"}, {"C2", R"(=@CSUM(A1..A5,"#>2"))"}});
  EXPECT_EQ(shown("C1") + " " + shown("C2"), "12 12");
  // The sum goes from 3+4+5 to 3+4+10, also where the condition is a string.
  enter("A5", "=10");
  EXPECT_EQ(shown("C1") + " " + shown("C2"), "17 17");
}

}  // namespace
