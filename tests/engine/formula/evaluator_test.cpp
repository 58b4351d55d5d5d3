/*
 * Evaluates formulas given as text and compares the shown result or error message, over a few
 * cells that the fixture fills. One test instead parses random constant expressions and compares
 * two ways of evaluating them. The last checks what entering a formula stores.
 */
#include "engine/formula/evaluator.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/formula/parser.h"

#include "engine/sheet/settings.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

// The cells cover a number, a text, an error and a repeating text; A9 is left empty for the tests
// that read a blank.
class Evaluator : public test::sheet_fixture {
 protected:
  Evaluator() { enter({{"A1", "5"}, {"A2", "text"}, {"A3", "=1/0"}, {"A4", "//r-"}}); }

  void expect_all(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [formula, expected] : cases) EXPECT_EQ(evaluate(formula), expected) << formula;
  }
};

TEST_F(Evaluator, ComputesNumbers) {
  // The sign binds looser than **, so -2**2 is -4, and ** groups from the left: (2**3)**2 is 64. A
  // % with no operand after it is a percentage, otherwise a remainder. Bit operations give signed
  // 32-bit results, so 0xFFFFFFFF|0 is -1, and 1<<33 shifts by 33-32, giving 2. The 1/0 cases show
  // that an operand or branch not needed is not evaluated.
  expect_all({{"=1+2*3-4/8", "6.5"}, {"=-2**2", "-4"},        {"=2**3**2", "64"},
              {"=50%+1", "1.5"},     {"=-7%3", "-1"},         {"=0x80000000%(-1)", "0"},
              {"=6&3", "2"},         {"=6|3", "7"},           {"=6^3", "5"},
              {"=~0", "-1"},         {"=0xFFFFFFFF|0", "-1"}, {"=4294967295|0", "-1"},
              {"=-1>>1", "-1"},      {"=1<<33", "2"},         {"=!5", "0"},
              {"=1e-200**2", "0"},   {"=0&&1/0", "0"},        {"=2||1/0", "1"},
              {"=1?2:1/0", "2"},     {"=0?1/0:A2", "text"}});
}

TEST_F(Evaluator, ReadsCells) {
  // A text cell counts as 0 in a sum, unlike a text constant, which raises an error in
  // ShowsTheFirstError.
  expect_all({{"=A1+1", "6"},
              {"=A2+1", "1"},
              {"=A9+1", "1"},
              {"=A9", "0"},
              {"=A4", "-"},
              {R"(=A2&"s")", "texts"},
              {"=#{-701,-999}", "5"},
              {"=@SUM(A1..@CELLREF(0,2))", "5"}});
}

TEST_F(Evaluator, ComparesStringsBelowNumbersAndByTheSheetsOrder) {
  // No text is converted for a comparison, so "1" differs from 1; trailing blanks are ignored.
  expect_all({{R"(="a"<1)", "1"},
              {R"(="a">=1)", "0"},
              {R"(=1>"a")", "1"},
              {R"(="1"==1)", "0"},
              {R"(=A2=="text  ")", "1"},
              {R"(="B"<"a")", "1"},
              {"=A9==0", "1"},
              {"=2<=1", "0"}});
  // The same comparison of "B" with "a" must now turn from 1 to 0.
  sheet_set_case_order(sheet, case_order::ignored);
  expect_all({{R"(="B"<"a")", "0"}, {R"(=A2=="TEXT")", "1"}});
}

TEST_F(Evaluator, ShowsTheFirstError) {
  // With two errors the left one is shown. 1/(1e308*10) must fail at the product, since an
  // infinity passed on would give 0. 2**32|0 lies just past 4294967295, which ComputesNumbers
  // accepts.
  const std::pair<const char*, message> cases[] = {
      {"=1/0+7%0", message::divide_by_zero},
      {"=7%0+1/0", message::modulo_by_zero},
      {"=0**(-1)", message::divide_by_zero},
      {"=1e308*10", message::infinity_or_nan},
      {"=1/(1e308*10)", message::infinity_or_nan},
      {"=A3+1", message::operand_error},
      {"=A3", message::cell_operand_error},
      {R"(="a"+1)", message::non_numeric_operand},
      {R"(="a"&1)", message::ampersand_types_differ},
      {"=2**32|0", message::operand_over_32_bits},
      {"=A1..B2", message::result_is_range},
      {"=A1..B2<1", message::illegal_operand_less},
      {"=A1..@PI()", message::range_operands_not_cells},
      {"=#{8192}", message::invalid_cell_reference},
      {"=#{0,1e300}", message::invalid_cell_reference},
      {"=?\?+1", message::illegal_reference},
      {R"(=@REPEAT("x",300)&@REPEAT("x",300))", message::string_too_long}};
  for (const auto& [formula, code] : cases) {
    EXPECT_EQ(evaluate(formula), "Error - " + std::string{message_text(code)}) << formula;
  }
}

// Constant arithmetic is folded without raising; the full evaluation, which raises, must agree.
TEST_F(Evaluator, FoldsConstantArithmeticAsTheFullEvaluationDoes) {
  const char* const numbers[] = {"0", "1", "2", "0.5", "3", "1e308", "1e-200", "0x10"};
  const char* const binary[] = {"+", "-", "*", "/", "**"};
  const char* const unary[] = {"-", "+"};
  std::mt19937 random{12};
  const auto pick = [&random](int count) {
    return std::uniform_int_distribution<int>{0, count - 1}(random);
  };
  std::function<std::string(int)> expression = [&](int depth) -> std::string {
    // Depth 0 draws a number, which ends the recursion.
    switch (depth == 0 ? 0 : pick(5)) {
      case 0: return numbers[pick(std::size(numbers))];
      case 1: {
        const std::string sign = unary[pick(std::size(unary))];
        // The parentheses are needed because the parser refuses a sign straight after another
        // operator, as in --2 or 2**-1.
        return sign + "(" + expression(depth - 1) + ")";
      }
      case 2: return "(" + expression(depth - 1) + ")%";
      case 3: return "(" + expression(depth - 1) + ")";
      default: {
        // One statement each, so that every compiler draws the same expressions.
        const std::string left = expression(depth - 1);
        const std::string op = binary[pick(std::size(binary))];
        return left + op + "(" + expression(depth - 1) + ")";
      }
    }
  };
  int folded_errors = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = "=" + expression(4);
    formula_rec formula;
    ASSERT_TRUE(expr_parse(sheet, text, formula)) << text;
    const expr_ref root{&formula, formula.root};
    const eval_value folded = eval_guarded(sheet, {}, root);
    const eval_value raised = eval_node_catch(root);
    // Stops here on a mismatch, because the code below reads both values as the same type.
    ASSERT_EQ(folded.type(), raised.type()) << text;
    if (raised.is_error()) {
      ++folded_errors;
      EXPECT_EQ(folded.error(), raised.error()) << text;
    } else {
      // Compared exactly, with no tolerance: folding may not change even the last digit.
      EXPECT_EQ(folded.number(), raised.number()) << text;
    }
  }
  // Makes sure that the errors were exercised too, not just plain numbers.
  EXPECT_GT(folded_errors, 50);
}

TEST_F(Evaluator, BlamesTheFunctionThatRaised) {
  // @ABS has finished when the root of -4 fails, so @SQRT is named; a division outside any call
  // names no function.
  EXPECT_TRUE(evaluate("=@SQRT(@ABS(1)-5)").starts_with("Error - @SQRT, "));
  EXPECT_EQ(evaluate("=@ABS(1)/0"), "Error - divide by zero");
}

TEST_F(Evaluator, StopsATextThatEvaluatesItself) {
  // B1 holds the text of the very formula evaluated, so each evaluation of that text starts
  // another.
  enter("B1", "'@SALARM(1,@S(B1))");
  EXPECT_EQ(evaluate("=@SALARM(1,@S(B1))"), "Error - recursion too deep");
  // The error must also unwind the evaluation state, or later evaluations would seem nested.
  EXPECT_FALSE(eval_in_progress());
}

TEST_F(Evaluator, WritesOutOnlyTheLeadingYearOfADate) {
  // Years count from 1900, so 150 becomes 2050. It is rewritten only where @DATE opens the formula
  // and the year is a plain constant.
  const std::pair<const char*, const char*> cases[] = {
      {"=@DATE(150,1,1)", "=@DATE(2050,1,1)"},
      {"=1+@DATE(150,1,1)", "=1+@DATE(150,1,1)"},
      {"=@DATE(150+1,1,1)", "=@DATE(150+1,1,1)"},
      {"=@MAX(5,@DATE(1995,1,1))", "=@MAX(5,@DATE(1995,1,1))"}};
  for (const auto& [typed, stored] : cases) {
    enter("B1", typed);
    EXPECT_EQ(input("B1"), stored);
  }
}

}  // namespace
