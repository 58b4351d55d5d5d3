// The commands of the Edit and Format menus and of the tool bar.

#include <gmock/gmock.h>

#include <functional>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using testing::HasSubstr;
using testing::Not;

using MenuCommands = test::x_fixture;

// The command is in two steps: the keys ask the question, and the next click on a cell answers it.
// Until then the menus are insensitive, so no other command can come in between.
TEST_F(MenuCommands, MoveAsksForADestinationAndGivesTheMenusBack) {
  auto& norvu = start_on("Cn@A1::=1\nCf@B2::=A1+1\n");
  norvu.select("A1", "B2");
  EXPECT_EQ(norvu.message(), "A1..B2 selected");
  norvu.keys("Ctrl+m");
  const std::string question = "moving from A1..B2, select destination Range/Address...";
  EXPECT_EQ(norvu.message(), question);
  EXPECT_FALSE(norvu.widget("formatB").sensitive);

  const test::rect cell = norvu.cell_area("E1");
  // Button 5 is a wheel notch downwards. Half a cell above E1 lies the column header, and a notch
  // there must not be taken for the answer.
  norvu.click(test::point{cell.centre().x, cell.y - cell.height / 2}, 5);
  EXPECT_EQ(norvu.message(), question) << "a notch of the wheel over a header";

  // The cell clicked becomes the top left corner of the destination. A1 goes to C3, two columns
  // and two rows on, so B2 goes to D4 and its reference to A1 becomes C3.
  norvu.click_cell("C3");
  EXPECT_EQ(norvu.message(), "Cells moved from A1..B2 to C3");
  EXPECT_TRUE(norvu.widget("formatB").sensitive);
  EXPECT_EQ(norvu.input_of("D4"), "=C3+1");
}

TEST_F(MenuCommands, UndoNamesEachCommandAndTakesItBack) {
  auto& norvu = start_on("Cn@A1::=0\nCn@B2::=2\nCn@B3::=1\nCf@C2::=B2*3\n");
  // For the commands that ask for a destination. D4 lies just outside the selection B2..C3, so the
  // block lands on empty cells.
  const auto pick = [&](const char* keys) {
    norvu.keys(keys);
    norvu.click_cell("D4");
  };
  // Each command stands beside the label that the Undo button must show after it. The cells are
  // chosen so that every command changes something: B2 holds 2 above the 1 of B3, for instance,
  // which gives the sort something to swap.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Undo Edit", [&] { norvu.enter("A1", "7"); }},
      {"Undo Copy", [&] { pick("Ctrl+f"); }},
      {"Undo Copy", [&] { pick("Ctrl+v"); }},
      {"Undo Move", [&] { pick("Ctrl+m"); }},
      {"Undo Clear", [&] { norvu.keys("Ctrl+Delete"); }},
      {"Undo Row Insert", [&] { norvu.keys("Ctrl+r"); }},
      {"Undo Column Insert", [&] { norvu.keys("Ctrl+c"); }},
      {"Undo Row Delete", [&] { norvu.keys("Ctrl+R"); }},
      {"Undo Column Delete", [&] { norvu.keys("Ctrl+C"); }},
      {"Undo Paste", [&] { norvu.click_cell("D4", 2); }},
      {"Undo Sort",
       [&] {
         norvu.choose({"toolB", "sortB"});
         norvu.fill("sortKey1Text", "B2");
         norvu.click("sortShell*OK");
       }},
      {"Undo Extract",
       [&] {
         norvu.choose({"toolB", "extractB"});
         norvu.fill("extractKeyText", "B2");
         norvu.fill("extractDestText", "D4");
         norvu.fill("extractFilterText", "2");
         norvu.click("extractShell*OK");
       }},
  };
  // Reads the block as text through the primary selection. This moves the selection, so the loop
  // has to select B2..C3 again before each command. H8 leaves room for the copies at D4 and for
  // inserted rows and columns.
  const auto cells = [&] {
    norvu.select("A1", "H8");
    return norvu.primary();
  };
  const std::string before = cells();
  for (const auto& [label, command] : commands) {
    SCOPED_TRACE(label);
    norvu.select("B2", "C3");
    command();
    EXPECT_NE(cells(), before);
    EXPECT_EQ(norvu.text("undoB"), label);
    norvu.keys("Ctrl+u");
    // The sheet has to be back as it was for the next command too, since all of them run on one
    // sheet and compare with the same text.
    EXPECT_EQ(cells(), before);
    // One step can be undone; after it the button has nothing left to offer.
    EXPECT_FALSE(norvu.widget("undoB").sensitive);
  }
}

TEST_F(MenuCommands, LinesAndPageBreaksGoInFrontOfTheSelection) {
  auto& norvu = start_on("Cn@B2::=1\n");
  // Three rows by two columns. Ctrl+r puts in three rows, which takes the value from B2 to B5. The
  // selection is then the single cell B2, so Ctrl+c puts in one column and the value ends in C5.
  norvu.select("B2", "C4");
  norvu.keys("Ctrl+r");
  EXPECT_EQ(norvu.address(), "[B2]");
  norvu.keys("Ctrl+c");
  norvu.choose({"editB", "menuBar*insertB", "menuBar*vertPageBreakB"});
  EXPECT_THAT(saved(norvu),
              testing::AllOf(HasSubstr("Cn@C5::=1"), HasSubstr("Pr::2"), Not(HasSubstr("Pc"))));

  norvu.click_cell("C5");
  // The pop-up menu lives as long as button 3 is held: press, move to the entry, and release to
  // choose it.
  norvu.press(3);
  norvu.move(norvu.widget("formatPU*eraseB").area().centre());
  norvu.release(3);
  EXPECT_EQ(norvu.input_of("C5"), "") << "the pop-up menu has the same commands";
}

// Aligning every cell is stored as a new default and not as a record for each row. The cell A1
// loses its own justification by it but keeps its other attribute, U2.
TEST_F(MenuCommands, FormattingTheWholeSheetChangesTheDefaultInstead) {
  auto& norvu = start_on("Cl@A1:j3|U2:\"text\"\n");
  norvu.keys("Ctrl+a Alt+r");
  EXPECT_THAT(saved(norvu), testing::AllOf(HasSubstr("Cl@A1:U2:"), Not(HasSubstr("Rj"))));
  norvu.choose({"formatB", "menuBar*justB", "menuBar*justPD*defaultB"});
  EXPECT_TRUE(norvu.is_painted_correctly());
  norvu.choose({"optionsB", "cellDefaultsB"});
  EXPECT_EQ(norvu.text("justOM"), "Right");

  // The whole sheet is still selected, so the tool bar's button changes the default as well.
  norvu.click("tbJustCenterB");
  EXPECT_EQ(norvu.text("justOM"), "Center") << "an open dialog follows";
}

TEST_F(MenuCommands, TheToolBarStepsThroughStylesAndFollowsTheCursor) {
  auto& norvu = start_on("Cn@A1::=1234.5\n");
  // The clicks build on each other, so their order matters. Bold gives S2, italic on top of it S4,
  // and bold off again leaves S3. The underline button goes through U2 and U3 and ends at U1.
  const std::pair<const char*, const char*> steps[] = {
      {"tbBoldB", "S2"},         {"tbItalicB", "S4"},       {"tbBoldB", "S3"},
      {"tbUnderlineB", "S3|U2"}, {"tbUnderlineB", "S3|U3"}, {"tbUnderlineB", "S3|U1"}};
  for (const auto& [button, attributes] : steps) {
    norvu.click(button);
    EXPECT_THAT(saved(norvu), HasSubstr(std::string{"Cn@A1:"} + attributes + ":")) << button;
  }

  norvu.choose({"fmtTbOM", "fmtTbPD*dollarsFmtB"});
  norvu.choose({"plTbOM", "plTbPD*pl2B"});
  EXPECT_EQ(norvu.shown("A1"), "$1,234.50");
  norvu.click_cell("B2");
  // B2 has no format of its own, so the menus must fall back to the defaults and then, on A1, show
  // what was just set there.
  EXPECT_EQ(norvu.text("fmtTbOM") + norvu.text("plTbOM"), "General8");
  norvu.click_cell("A1");
  EXPECT_EQ(norvu.text("fmtTbOM") + norvu.text("plTbOM"), "Dollars2");
}

TEST_F(MenuCommands, WithoutMenusOnlyHelpShows) {
  auto& norvu = start({"-nomenu"});
  for (const char* menu : {"fileB", "editB", "searchB", "formatB", "toolB", "optionsB"}) {
    EXPECT_FALSE(norvu.visible(menu)) << menu;
  }
  norvu.choose({"helpB", "aboutB"});
  EXPECT_THAT(norvu.text("aboutDialog"), testing::StartsWith("Norvu Version 3.1"));
}

}  // namespace
