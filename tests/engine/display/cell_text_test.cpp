/*
 * Checks how a cell's content becomes text in three forms: what is shown under its format, what an
 * input line would hold, and what is saved. The display call also reports the resulting
 * attributes, such as colours and justification, which may differ from those set on the cell.
 * Further tests cover stale cells, cycles and the port that wraps text.
 */
#include "engine/display/cell_text.h"

#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/view_port.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

class CellText : public test::sheet_fixture {
 protected:
  // Takes an enumeration value or a number and stores it as an integer. The assertion leaves this
  // helper alone when it fails, so the calling test runs on.
  template <typename Value>
  void set(std::string_view cells, attr_kind kind, Value value, int second = 0) {
    ASSERT_TRUE(cell_prop_set(sheet, range(cells), kind, {static_cast<int>(value), second}));
  }

  // The cell must exist, because the result of the lookup is dereferenced. The text is discarded
  // and the attributes as displayed are returned.
  cell_attrs look(std::string_view cell) {
    cell_attrs attrs;
    cell_display_text(sheet, *cell_lookup(sheet, at(cell)), &attrs);
    return attrs;
  }

  std::string saved(std::string_view cell) {
    return cell_saved_text(*cell_lookup(sheet, at(cell)), typed_syntax);
  }
};

TEST_F(CellText, NumbersAreShownInTheirFormat) {
  using enum cell_format;
  constexpr auto left = cell_justification::left;
  constexpr auto right = cell_justification::right;
  constexpr auto centre = cell_justification::centre;
  // Positive amounts end in a blank where negative ones have a closing parenthesis. Hex drops the
  // fraction, so 255.9 is 0xFF, but logic tests the sign first: -0.5 gives "?" and not 0.
  // Multiplying -1e307 by 100 leaves the range of a double, hence " Percent! ". A date ignores the
  // fraction of its day number, and 1.75 as a time is three quarters of a day, 18:00:00.
  const struct {
    double number;
    cell_format format;
    int places;
    const char* text;
    cell_justification justification;
  } cases[] = {
      {-1234.5, fixed, 2, "-1234.50", right},
      {1234.5, scientific, 2, "1.23e+03", right},
      {1234.5, general, 3, "1.23e+03", right},
      {-1234.5, dollars, 2, "($1,234.50)", right},
      {999.999, dollars, 2, "$1,000.00 ", right},
      {100000000, comma, 0, "100,000,000 ", right},
      {0.125, percent, 1, "12.5%", right},
      {-1e307, percent, 1, " Percent! ", centre},
      {255.9, hex, 0, "0xFF", right},
      {-1, hex, 0, "0xFFFFFFFF", right},
      {1.7, logic, 0, "1", centre},
      {-0.5, logic, 0, "?", centre},
      {2, logic, 0, "?", centre},
      {34704.5, dd_mmm_yy, 0, "05-Jan-95", left},
      {34704, dd_mmm, 0, "05-Jan", left},
      {34704, mmm_yy, 0, "Jan-95", left},
      {34704, mm_dd_yy, 0, "01/05/95", left},
      {34704, yy_mm_dd, 0, "95-01-05", left},
      {34704, dd_mm_yy, 0, "05.01.95", left},
      {0, dd_mmm_yy, 0, " Date! ", centre},
      {1.75, hh_mm_ss, 0, "18:00:00", right},
      {-1, hh_mm_ss, 0, " Time! ", centre},
      {42, text, 0, "=42", left},
      {42, hidden, 0, "", cell_justification::automatic},
  };
  for (const auto& each : cases) {
    const cell_attrs attrs{.format = each.format, .places = each.places};
    cell_set_number(sheet, at("A1"), each.number, &attrs);
    EXPECT_EQ(shown("A1"), each.text);
    EXPECT_EQ(look("A1").justification, each.justification) << each.text;
  }
}

TEST_F(CellText, TheDefaultFormatBringsItsOwnPlaces) {
  sheet_set_cell_default(sheet, attr_kind::format, {static_cast<int>(cell_format::fixed), 1});
  // The cell names places but no format. The default format then applies together with its single
  // place, and the 5 is ignored.
  const cell_attrs attrs{.places = 5};
  cell_set_number(sheet, at("A1"), 2, &attrs);
  EXPECT_EQ(shown("A1"), "2.0");
}

TEST_F(CellText, HighlightsColourErrorsNegativesAndViolations) {
  // Six different numbers, so a mixed-up highlight cannot pass by chance.
  const color_pair error{10, 11}, negative{12, 13}, violation{14, 15};
  sheet_set_highlight(sheet, highlight_kind::error, {true, error});
  sheet_set_highlight(sheet, highlight_kind::negative, {true, negative});
  sheet_set_highlight(sheet, highlight_kind::constraint, {true, violation});
  sheet_set_recalc_method(sheet, recalc_method::foreground);
  sheet_set_constraint_check(sheet, true);
  set("A1..A3", attr_kind::justification, cell_justification::centre);
  // A3 holds -1 under the constraint 0, which is false, so it is both negative and in violation.
  // The violation colour is expected to win.
  enter({{"A1", "=1/0"}, {"A2", "-1"}, {"A3", "=A2;0"}});

  EXPECT_EQ(look("A1").colors, error);
  // An error is shown to the left even though the cell is centred.
  EXPECT_EQ(look("A1").justification, cell_justification::left);
  EXPECT_EQ(look("A2").colors, negative);
  EXPECT_EQ(look("A2").justification, cell_justification::centre);
  EXPECT_EQ(look("A3").colors, violation);

  // The colours stay the same and just the switch is off, so the cell must return to its default
  // colours.
  sheet_set_highlight(sheet, highlight_kind::negative, {false, negative});
  EXPECT_EQ(look("A2").colors, sheet_get_cell_defaults(sheet).colors);
}

TEST_F(CellText, ValuesThatAreNoNumbersSayWhatTheyAre) {
  // The first 15 characters end after "@SQRT, ", so the wording of the reason is left open.
  EXPECT_EQ(evaluate("=@SQRT(-1)").substr(0, 15), "Error - @SQRT, ");
  enter({{"A1", "//g7"}, {"A2", "//r-="}});
  EXPECT_EQ(shown("A1"), "*** GRAPH (index = 7) ***");
  EXPECT_EQ(shown("A2"), "-=-=-=-=-=-=");
}

TEST_F(CellText, ShowingComputesNothingAndSettlingLeavesWhatIsHidden) {
  cell_set_number(sheet, at("A1"), 20);
  cell_set_formula(sheet, at("A2"), "=A1+1");
  cell_set_formula(sheet, at("A3"), "=A2*2");
  recalc_sheet(sheet);
  // Looks the cell up again at each use, so no reference is held across the changes of format.
  const auto a3 = [&]() -> cell_rec& { return *cell_lookup(sheet, at("A3")); };
  EXPECT_EQ(cell_display_text(sheet, a3()), "");
  EXPECT_TRUE(a3().stale()) << "the painter only paints";

  set("A3", attr_kind::format, cell_format::hidden);
  recalc_settle_cell(sheet, a3());
  EXPECT_TRUE(a3().stale()) << "a hidden cell waits until something needs its value";

  set("A3", attr_kind::format, cell_format::fixed);
  recalc_settle_cell(sheet, a3());
  // 20 in A1 gives 21 in A2 and 42 in A3.
  EXPECT_EQ(cell_display_text(sheet, a3()), "42");
}

TEST_F(CellText, ACycleShowsItsValueOnlyWhenIterationIsAllowed) {
  cell_set_formula(sheet, at("A1"), "=A1+1");
  recalc_sheet(sheet);
  EXPECT_EQ(shown("A1"), "Cycle!");
  sheet_set_iteration_limit(sheet, 1);
  // One pass is now allowed, and adding 1 once gives 1. No recalculation is asked for in between.
  EXPECT_EQ(shown("A1"), "1");
}

TEST_F(CellText, OnlyLabelsWithWrapOnAreWrapped) {
  struct wrapping_view : view_port {
    // Replaces the second character, so a wrapped "a b" becomes "a" and "b" on two lines. The text
    // must have at least two characters.
    void wrap_text(sheet_id, int, const cell_attrs&, std::string& text) override { text[1] = '\n'; }
  } view;
  view.connect();
  set("A2..A3", attr_kind::wrap, cell_wrap::on);
  // A1 is a label without wrap, A2 a label with it, and A3 a number with it, so A2 alone may
  // change.
  enter({{"A1", "a b"}, {"A2", "a b"}, {"A3", "123"}});
  EXPECT_EQ(shown("A1") + shown("A2") + shown("A3"), "a ba\nb123");
}

TEST_F(CellText, TheInputTextIsWhatWouldBeTyped) {
  for (const char* typed : {"=42", "=-5", "=A1+1//note", "plain \"label\"", R"(tab\there\\)",
                            "'=label", "''label", "'/label", "//r-", R"(//r\t)", "//g3"}) {
    enter("B1", typed);
    EXPECT_EQ(input("B1"), typed);
  }
  EXPECT_EQ(input("Z99"), "");
}

TEST_F(CellText, TheSavedTextIsWholeAndExact) {
  // Each tab is saved as a backslash and a "t", so 511 tabs need 1022 characters. The input text
  // stops at 511 characters, but the saved text must not be cut.
  cell_set_text(sheet, at("A1"), std::string(511, '\t'), text_form::final);
  EXPECT_EQ(shown("A1").size(), 511U);
  EXPECT_EQ(input("A1").size(), 511U);
  EXPECT_EQ(saved("A1").size(), 1022U);

  cell_set_number(sheet, at("A2"), 0.1 + 0.2);
  // The input text rounds to what a user would expect to see, while the saved text keeps the
  // digits needed to read back the same double.
  EXPECT_EQ(input("A2"), "=0.3");
  EXPECT_EQ(saved("A2"), "=0.30000000000000004");
}

}  // namespace
