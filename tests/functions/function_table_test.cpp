/*
 * Checks the table of functions as a whole: that lookup by name finds each row, and that calls
 * with arbitrary arguments end in a finite number, a text of bounded length or an error. The calls
 * are built from the table itself, so a new function is tried without further work here.
 */
#include "functions/function_table.h"

#include <cmath>
#include <random>

#include "engine/base/text.h"
#include "engine/formula/evaluator.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

using FunctionTable = test::function_test;

TEST_F(FunctionTable, HasEveryNameOnce) {
  // The count must change with each function added or removed. Comparing row addresses also
  // catches a name that occurs twice, as lookup can return only one of them.
  EXPECT_EQ(func_table().size(), 230U);
  for (const fn_entry* row : func_table()) EXPECT_EQ(func_lookup(row->name), row) << row->name;
  for (const char* name : {"", "AB", "ABSX", "abs", "ZZZ"}) EXPECT_EQ(func_lookup(name), nullptr);
}

TEST_F(FunctionTable, AnyArgumentsGiveAValueOrAnError) {
  fill("A1", {{1, 2}, {3, 5}, {-4, 1e300}});
  enter({{"C1", "label"}, {"E1", "=1/0"}});
  // The list mixes blanks, labels, errors, huge ranges and numbers near the limits of a double.
  // Small numbers appear twice, which makes ordinary arguments more likely.
  const std::vector<std::string> arguments = {
      "0",  "1",  "2",  "-1",    "0.5",          "36206",    "73050",      "4e9",    "1e308",
      "A1", "C1", "D1", "\"\"",  "-1e308",       "1e-320",   "A1..A3",     "A1..B2", "A1..D32767",
      "E1", "1",  "2",  "\"x\"", "A1..FAN32767", "1e308*10", "D1..D32767", "B1..B3"};

  std::mt19937 random{5};
  for (const fn_entry* row : func_table()) {
    for (int trial = 0; trial < 150; ++trial) {
      std::string call = std::string{"@"} + row->name + "(";
      for (int i = 0; i < row->arguments.size(); ++i) {
        call += (i > 0 ? "," : "") + arguments[random() % arguments.size()];
      }
      const auto value = expr_eval_text(sheet, call + ")", {100, 25});
      ASSERT_TRUE(value) << call;
      if (value->is_number()) {
        EXPECT_TRUE(std::isfinite(value->number())) << call;
      }
      EXPECT_LE(value->text().size(), max_text_length) << call;
    }
  }
}

}  // namespace
