/*
 * Checks how an edit reaches the formulas that depend on it, and how a goal seek finds the input
 * for a wanted result. Cells are typed through the sheet fixture, then displayed texts, numbers or
 * the message line are compared. EitherMethod tests run under two recalculation methods, which
 * must show the same values though they compute at different moments. Formulas can call back into
 * a test through scripted_functions, which lets it count evaluations or change the sheet in the
 * middle of one.
 */
#include "engine/recalc/recalc.h"
#include "engine/formula/function_row.h"

#include <fmt/core.h>

#include <functional>
#include <vector>

#include "engine/edit/goal_seek.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;

class Recalc : public test::sheet_fixture {};

class EitherMethod : public Recalc, public ::testing::WithParamInterface<recalc_method> {
 protected:
  EitherMethod() { sheet_set_recalc_method(sheet, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Recalc, EitherMethod,
                         ::testing::Values(recalc_method::as_needed, recalc_method::foreground));

/// Serves every function by running a piece of the test, as a host would.
class scripted_functions : public function_port {
 public:
  explicit scripted_functions(std::function<double()> body) : body_{std::move(body)} { connect(); }

  // Whatever name is asked for gets the same row, static because the caller keeps a pointer beyond
  // this call.
  const fn_entry* lookup(std::string_view) override {
    static constexpr fn_entry row{"HOST"};
    return &row;
  }
  eval_value call_external(const fn_entry&, eval_args) override { return body_(); }

 private:
  std::function<double()> body_;
};

TEST_P(EitherMethod, FollowsAChainAfterAnEdit) {
  enter({{"A1", "5"}, {"B1", "=A1+1"}, {"C1", "=B1*2"}});
  EXPECT_EQ(shown("C1"), "12");
  enter("A1", "10");
  EXPECT_EQ(shown("C1"), "22");

  sheet_set_recalc_mode(sheet, recalc_mode::manual);
  enter("A1", "0");
  EXPECT_EQ(shown("C1"), "22");
  recalc_force(sheet);
  EXPECT_EQ(shown("C1"), "2");
}

// Each cell in A adds 1 to the one below it, so A1 ends a chain of 32766 additions: 2 + 32766 =
// 32768.
TEST_P(EitherMethod, FollowsAChainAsLongAsTheSheet) {
  for (int row = 1; row < max_row; ++row) {
    cell_set_formula(sheet, {row, 0}, fmt::format("=A{}+1", row + 1));
  }
  recalc_sheet(sheet);
  enter("A32767", "2");
  EXPECT_EQ(number("A1"), 32768);
}

TEST_P(EitherMethod, RunningTotalsOverFormulasSeeEveryEdit) {
  constexpr int rows = 200;
  for (int row = 1; row <= rows; ++row) {
    cell_set_number(sheet, {row, 0}, 1);
    cell_set_formula(sheet, {row, 1}, fmt::format("=A{}*2", row));
    cell_set_formula(sheet, {row, 2}, fmt::format("=@SUM($B$1..B{})", row));
  }
  recalc_sheet(sheet);
  EXPECT_EQ(number("C200"), 400);
  // Reads every total before the edit, so that a value kept from here and not refreshed would show
  // up below.
  for (int row = 1; row <= rows; ++row) number(cell_name({row, 2}));

  enter("A50", "11");
  for (int row = 1; row <= rows; ++row) {
    // A50 goes from 1 to 11 and B50 from 2 to 22, so totals from row 50 down gain 20 and those
    // above keep 2 * row.
    ASSERT_EQ(number(cell_name({row, 2})), 2 * row + (row >= 50 ? 20 : 0)) << row;
  }
}

TEST_P(EitherMethod, RecomputesOnlyWhatAnEditReaches) {
  int calls = 0;
  const scripted_functions host{[&] { return ++calls; }};
  enter({{"B1", "=A1+1"}, {"C1", "=@HOST(B1)"}, {"A2", "1"}});
  EXPECT_EQ(shown("C1"), "1");
  enter("A1", "1");
  // The foreground method calls the host again during the entry itself, while as_needed waits
  // until C1 is shown. Entering A2 made no call, as C1 does not depend on it.
  EXPECT_EQ(calls, GetParam() == recalc_method::foreground ? 2 : 1);
  EXPECT_EQ(shown("C1"), "2");
}

// The transposed row spills down from D1, so D2 holds the value of B1 without a formula typed
// there, and F1 must still follow it.
TEST_P(EitherMethod, DependantsFollowSpilledCells) {
  enter({{"A1", "1"}, {"B1", "2"}, {"D1", "=@TRANSPOSE(A1..B1)"}, {"F1", "=D2*10"}});
  enter("B1", "3");
  EXPECT_EQ(shown("F1"), "30");
}

TEST_F(Recalc, ATypedFormulaSeesPrecedentsThatWereNeverShown) {
  enter({{"A1", "1"}, {"B1", "=A1+1"}, {"A1", "10"}, {"C1", "=B1*2"}});
  EXPECT_EQ(shown("C1"), "22");
}

TEST_F(Recalc, OneCellOfACycleSaysSoUnlessIterating) {
  enter({{"A1", "=B1+1"}, {"B1", "=A1+1"}});
  EXPECT_NE(shown("A1"), "Cycle!");
  EXPECT_EQ(shown("B1"), "Cycle!");

  sheet_set_recalc_method(sheet, recalc_method::foreground);
  sheet_set_iteration_limit(sheet, 10);
  // With a limit of 10, each round adds 1 in both cells and so raises A1 by 2, which makes 20 in
  // one forced pass.
  const double before = number("A1");
  recalc_force(sheet);
  EXPECT_EQ(number("A1"), before + 20);
}

TEST_F(Recalc, AnnouncesTheFirstErrorOnly) {
  sheet_set_recalc_method(sheet, recalc_method::foreground);
  enter({{"A1", "1"}, {"B1", "=1/A1"}, {"C1", "=B1+1"}, {"A1", "0"}});
  EXPECT_EQ(screen.message_line, "Cell B1: Error - divide by zero");
  EXPECT_EQ(screen.bells, 1);
  enter("A1", "1");
  EXPECT_EQ(screen.message_line, "");
}

TEST_F(Recalc, CountsViolatedConstraints) {
  sheet_set_recalc_method(sheet, recalc_method::foreground);
  sheet_set_constraint_check(sheet, true);
  enter({{"A1", "=1;0"}, {"A2", "=1;0"}});
  EXPECT_EQ(screen.message_line, "There are 2 constraint violations!");
  // The new A2 is 1 and meets its own condition, which leaves only A1 violated.
  enter("A2", "=A1;A2>0");
  EXPECT_EQ(screen.message_line, "There is 1 constraint violation!");
  EXPECT_EQ(shown("A2"), "1");
}

// The host replaces the very formula that called it. The string constants are still needed after
// the host returns, and the result of the old formula must not overwrite the 7.
TEST_F(Recalc, AFormulaMayBeReplacedWhileItWaitsForAHost) {
  const scripted_functions host{[&] {
    cell_set_number(sheet, at("A1"), 7);
    recalc_force(sheet);
    return 1;
  }};
  enter("A1", R"(=@HOST+("a long string constant"=="another long string"))");
  EXPECT_EQ(input("A1"), "=7");
}

TEST_F(Recalc, AHostCalledByAForcedPassSeesAnAutomaticSheet) {
  sheet_set_recalc_method(sheet, recalc_method::foreground);
  sheet_set_recalc_mode(sheet, recalc_mode::manual);
  std::vector<recalc_mode> seen;
  const scripted_functions host{[&] {
    seen.push_back(sheet_get_recalc_mode(sheet));
    return 1;
  }};
  enter({{"A1", "1"}, {"B1", "=A1+@HOST"}, {"C1", "=B1*2"}});
  enter("A1", "5");
  // Typing the cells may already have called the host, so only the forced pass is counted from
  // here.
  seen.clear();
  recalc_force(sheet);
  EXPECT_EQ(seen, std::vector{recalc_mode::automatic});
  EXPECT_EQ(shown("C1"), "12");
  EXPECT_EQ(sheet_get_recalc_mode(sheet), recalc_mode::manual);
}

TEST_F(Recalc, ASheetOutlivesItsEvaluation) {
  const scripted_functions host{[&] {
    sheet_destroy(sheet);
    return 1;
  }};
  cell_set_formula(sheet, at("A1"), "=@HOST+B1");
  recalc_cell(sheet, *cell_lookup(sheet, at("A1")));
  EXPECT_FALSE(sheet_exists(sheet));
  EXPECT_EQ(sheet_create(), sheet);
}

class GoalSeek : public test::sheet_fixture {
 protected:
  // Each phase runs only if the one before left the status it needs. The search stays in the
  // fixture, so a test can go on with it after a step budget of 10 runs out.
  goalseek_status seek(const char* variable, const char* target, double wanted) {
    enter({{"A1", variable}, {"B1", target}});
    search = {.variable = at("A1"), .target = at("B1"), .wanted = wanted};
    goalseek_start(sheet, search, {});
    if (search.status == goalseek_status::started) goalseek_bracket(sheet, 10, search);
    if (search.status == goalseek_status::bracketed) goalseek_refine(sheet, 10, search);
    return search.status;
  }

  goalseek_rec search;
};

TEST_F(GoalSeek, FindsARootInSlicesAndCanBeUndone) {
  ASSERT_EQ(seek("1", "=A1*A1", 4), goalseek_status::refine_limit);
  ASSERT_TRUE(goalseek_refine(sheet, 10, search));
  // The first slice used up its 10 steps and the second finished after 9 more.
  EXPECT_EQ(search.refine_steps, 19);
  EXPECT_EQ(input("A1"), "=1.99999999999927");
  undo_perform(sheet);
  EXPECT_EQ(shown("A1") + " " + shown("B1"), "1 1");
}

TEST_F(GoalSeek, SaysWhyItStops) {
  EXPECT_EQ(seek("2", "=A1*A1", 4), goalseek_status::reached);
  EXPECT_EQ(seek("=1+1", "=A1", 4), goalseek_status::bad_variable);
  EXPECT_EQ(seek("1", "1", 4), goalseek_status::bad_target);
  EXPECT_EQ(seek("1", R"(=A1>1.5?"x":1)", 4), goalseek_status::not_a_number);
  EXPECT_EQ(search.bracket_steps, 0);
  // A target that stays at 1 can never enclose 4, so all 10 steps are spent. Going on with a
  // budget of 5000 ends in overflow and leaves the count at 10.
  EXPECT_EQ(seek("1", "=1+0", 4), goalseek_status::bracket_limit);
  EXPECT_EQ(search.bracket_steps, 10);
  EXPECT_FALSE(goalseek_bracket(sheet, 5000, search));
  EXPECT_EQ(search.status, goalseek_status::overflow);
  EXPECT_EQ(search.bracket_steps, 10);
}

}  // namespace
