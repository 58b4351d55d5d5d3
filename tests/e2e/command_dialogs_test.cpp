// The dialogs that run a command on the sheet.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using CommandDialogs = test::x_fixture;

TEST_F(CommandDialogs, SizesAreCheckedSetSnappedAndReset) {
  auto& norvu = start_on("W::A/73\nCl@A1::\"a label of some length\"\n");
  const auto open = [&] { norvu.choose({"formatB", "menuBar*columnWidthB", "columnWidthDialB"}); };
  open();
  // The stored width 73 is shown as 1.15. OK on the unchanged field must write 73 again, so the
  // rounding for display must not alter the sheet.
  EXPECT_EQ(norvu.text("columnWidthDialog*Text"), "1.15");
  norvu.click("columnWidthDialog*OK");
  EXPECT_THAT(saved(norvu), HasSubstr("W::A/73"));

  open();
  // A refused entry leaves the dialog open, so the loop can fill the same field again.
  for (const char* refused : {"255.01", "", "1e99", "abc"}) {
    norvu.fill("columnWidthDialog*Text", refused);
    norvu.click("columnWidthDialog*OK");
    EXPECT_EQ(norvu.take_error(), "ERROR: illegal column width ") << refused;
  }
  // Small widths are raised to 1.00, while 255 is the largest one taken; 255.01 was refused above.
  // Apply keeps the dialog open and writes the width taken back into the field.
  for (const auto& [typed, taken] : {std::pair{"0.1", "1.00"}, {"255", "255.00"}}) {
    norvu.fill("columnWidthDialog*Text", typed);
    norvu.click("columnWidthDialog*Apply");
    EXPECT_EQ(norvu.text("columnWidthDialog*Text"), taken);
  }
  norvu.click("columnWidthDialog*columnWidthSnapB");
  // The snapped width follows the measured label, so it is compared within 3 rather than exactly.
  EXPECT_NEAR(std::stod(norvu.text("columnWidthDialog*Text")), 18, 3);
  norvu.click("columnWidthDialog*columnWidthDefB");
  EXPECT_EQ(norvu.text("columnWidthDialog*Text"), "12.57");
}

TEST_F(CommandDialogs, ASizeIsGivenToTheSelectionThatWasShownWhenTheDialogOpened) {
  auto& norvu = start_on("");
  norvu.select("B1", "C1");
  norvu.choose({"formatB", "menuBar*columnWidthB", "columnWidthDialB"});
  const test::rect field = norvu.widget("columnWidthDialog*Text").area();
  // Dragging over the field selects its text and takes PRIMARY away from the sheet. The assertion
  // that follows makes sure this has happened; otherwise the test would prove nothing about the
  // remembered selection.
  norvu.drag({field.x + 2, field.centre().y}, {field.x + field.width - 2, field.centre().y});
  ASSERT_EQ(norvu.primary(), "12.57") << "the field's text has taken PRIMARY from the sheet";
  norvu.fill("columnWidthDialog*Text", "3");
  norvu.click("columnWidthDialog*OK");
  // Both columns selected at opening get the width, although the sheet no longer owned the
  // selection when OK was pressed.
  EXPECT_THAT(saved(norvu), AllOf(HasSubstr("W::B/12c\n"), HasSubstr("W::C/12c\n")));
}

TEST_F(CommandDialogs, AFieldWithoutANumberIsRefused) {
  auto& norvu = start_on("Cn@A1::=1\nCf@B1::=A1*A1\n");
  norvu.choose({"optionsB", "sheetDefaultsB"});
  norvu.fill("rowHeightText", "abc");
  norvu.click("sheetDefaultsDialog*OK");
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal row height ");

  norvu.choose({"toolB", "goalB"});
  norvu.fill("gsVariableText", "A1");
  norvu.fill("gsTargetText", "B1");
  norvu.fill("gsValueText", "four");
  norvu.click("gsShell*OK");
  EXPECT_EQ(norvu.take_error(), "ERROR: target is not a valid numeric value four");
  // Neither refusal may leave a trace: A1 keeps its 1 and no row height is written.
  EXPECT_THAT(saved(norvu), AllOf(HasSubstr("Cn@A1::=1\n"), Not(HasSubstr("H::"))));
}

TEST_F(CommandDialogs, AHeightForAllRowsBecomesTheDefault) {
  // Row 3 starts with a height of its own. Setting 2 for all rows removes that record and changes
  // the default, so the saved sheet has no height record and the defaults dialog shows 2.00.
  auto& norvu = start_on("H::3/1f4\n");
  norvu.keys("Ctrl+a");
  norvu.choose({"formatB", "menuBar*rowHeightB", "rowHeightDialB"});
  norvu.fill("rowHeightDialog*Text", "2");
  norvu.keys("Return");
  EXPECT_THAT(saved(norvu), Not(HasSubstr("H::")));
  norvu.choose({"optionsB", "sheetDefaultsB"});
  EXPECT_EQ(norvu.text("rowHeightText"), "2.00");
}

TEST_F(CommandDialogs, NamesAreSetListedSelectedAndCleared) {
  auto& norvu = start_on("N::$A$1/first\n");
  norvu.select("B2", "C3");
  norvu.choose({"editB", "nrB"});
  // A name typed without a range takes the sheet's selection, here B2..C3.
  norvu.type("block");
  norvu.keys("Return");
  EXPECT_EQ(norvu.text("nrDialog*ItemsList"), "first = $A$1\nblock = $B$2..$C$3\n");

  // B2 cannot be a name because it reads as a cell address. An empty entry has its own wording in
  // place of the range.
  const std::pair<const char*, const char*> refusals[] = {
      {"B2 = A1", "invalid range name B2"},
      {"x = nowhere", "illegal range specification nowhere"},
      {"", "illegal range specification no range specified"}};
  for (const auto& [typed, refusal] : refusals) {
    norvu.fill("nrDialog*Text", typed);
    norvu.click("nrDialog*OK");
    EXPECT_EQ(norvu.take_error(), std::string{"ERROR: Named Range - "} + refusal);
  }

  // Applying the entry takes the name first off the list. The row then inserted at the top moves
  // block down by one, from $B$2..$C$3 to $B$3..$C$4.
  norvu.fill("nrDialog*Text", "first = $A$1");
  norvu.click("nrDialog*Apply");
  norvu.activate();
  norvu.keys("Home Ctrl+r");
  EXPECT_EQ(norvu.text("nrDialog*ItemsList"), "block = $B$3..$C$4\n");

  norvu.keys("Ctrl+space");
  // The name was cleared above, so it no longer stands for a range.
  norvu.type("first");
  norvu.keys("Return");
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal range specification ");
  norvu.fill("selectDialog*Text", "block");
  norvu.keys("Return");
  // Selecting a named range leaves the cursor on its last corner, C4; going to the name, below,
  // puts it on the first corner, B3.
  EXPECT_EQ(norvu.address(), "[C4]");
  EXPECT_EQ(norvu.message(), "B3..C4 selected");
  norvu.activate();
  norvu.keys("Ctrl+g");
  norvu.type("block");
  norvu.keys("Return");
  EXPECT_EQ(norvu.address(), "[B3]");
}

TEST_F(CommandDialogs, FindStepsThroughTheMatches) {
  auto& norvu = start();
  // No target has been given yet, so a step to the next match is refused.
  norvu.keys("F7 F6");
  EXPECT_EQ(norvu.take_error(), "ERROR: Find - nothing to find ");
  norvu.enter("B1", "pear");
  norvu.enter("A2", "Peach");
  norvu.enter("C3", "12");

  norvu.keys("F6");
  // The proposed range spans the filled cells: B1, A2 and C3 together give A1..C3.
  EXPECT_EQ(norvu.text("findRangeText"), "A1..C3");
  // The folding toggles stand under the target, from 65 % of the form's width on.
  const test::rect form = norvu.widget("findForm").area();
  const test::rect toggle = norvu.widget("findShell*ignoreCaseB").area();
  EXPECT_NEAR(toggle.x - form.x, form.width * 65 / 100, 1);
  EXPECT_GE(toggle.y, norvu.widget("findTargetText").area().y + 20);
  // The bracket is never closed, so the pattern cannot be compiled, and the dialog stays open for
  // the next try.
  norvu.type("[p");
  norvu.keys("Return");
  EXPECT_EQ(norvu.take_error(), "ERROR: Find - error in regular expression ");
  norvu.click("findShell*ignoreCaseB");
  norvu.fill("findTargetText", "^pe");
  norvu.keys("Return");
  EXPECT_FALSE(norvu.visible("findShell"));
  EXPECT_EQ(norvu.address(), "[B1]");
  norvu.activate();
  // With case ignored, ^pe matches pear in B1 and Peach in A2. The first step goes to A2, and the
  // second finds nothing further and leaves the cursor there; F8 then steps back to B1.
  norvu.keys("F7 F7");
  EXPECT_EQ(norvu.address(), "[A2]");
  EXPECT_EQ(norvu.message(), "No match found in search range");
  norvu.keys("F8");
  EXPECT_EQ(norvu.address(), "[B1]");

  norvu.keys("F6");
  norvu.choose({"findNumericOM", "findNumericOnB"});
  // In a numeric search # stands for the cell's number, so the condition holds for 12 in C3.
  norvu.fill("findTargetText", "#==12");
  norvu.keys("Return");
  EXPECT_EQ(norvu.address(), "[C3]");
}

TEST_F(CommandDialogs, SortNeedsItsFirstKeyAndSkipsEmptyOnes) {
  auto& norvu = start_on("Cn@A1::=2\nCn@B1::=5\nCn@A2::=1\nCn@B2::=6\nCn@A3::=1\nCn@B3::=7\n");
  norvu.select("A1", "B3");
  norvu.choose({"toolB", "sortB"});
  // Only the third key is filled. A missing first key is an error, whereas the empty second and
  // third keys in the later run are skipped.
  norvu.fill("sortKey3Text", "A1");
  norvu.click("sortShell*OK");
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal cell address specification ");

  norvu.click("sortKey1Text", 2);
  EXPECT_EQ(norvu.text("sortKey1Text"), "B3") << "the middle button writes the cursor's address";
  norvu.click("sortOrderDescendingB");
  norvu.click("sortShell*OK");
  // Sorting by column B downwards gives 7, 6, 5, and the rows move whole: the row of 2 and 5 ends
  // up third.
  EXPECT_THAT(saved(norvu), AllOf(HasSubstr("B1::=7"), HasSubstr("B3::=5"), HasSubstr("A3::=2")));
}

TEST_F(CommandDialogs, GoalSeekPausesContinuesAndIsUndone) {
  auto& norvu = start_on("Cn@A1::=1\nCf@B1::=A1*A1\n");
  norvu.choose({"toolB", "goalB"});
  // B1 holds a formula, so it cannot be varied. As no seek has begun, the button that continues
  // one stays disabled.
  norvu.fill("gsVariableText", "B1");
  norvu.fill("gsTargetText", "B1");
  norvu.fill("gsValueText", "4");
  norvu.click("gsShell*OK");
  EXPECT_EQ(norvu.message(), "Variable cell must contain a number");
  EXPECT_FALSE(norvu.widget("gsShell*Apply").sensitive);

  norvu.fill("gsVariableText", "A1");
  norvu.click("gsShell*OK");
  // A run stops after 10 iterations and Apply goes on from there; the count carries over, so 19
  // covers both runs.
  EXPECT_EQ(norvu.message(), "Target not reached after 10 iterations");
  norvu.click("gsShell*Apply");
  EXPECT_EQ(norvu.message(), "Target reached in 19 iterations");
  EXPECT_EQ(norvu.input_of("A1"), "=1.99999999999927");
  EXPECT_EQ(norvu.text("undoB"), "Undo Goalseek");
  // One undo takes back the paused run and its continuation together: A1 is 1 again, and so is B1.
  norvu.keys("Ctrl+u");
  EXPECT_EQ(norvu.shown("B1"), "1");

  norvu.click("gsShell*OK");
  norvu.click("tbUndoB");
  EXPECT_FALSE(norvu.widget("gsShell*Apply").sensitive) << "nothing is left to continue";
}

TEST_F(CommandDialogs, ExportedCellsComeBackWithoutClearingTheRestOfTheSheet) {
  auto& norvu = start_on("Cn@A1::=1\nCf@B2::=A1+1\n");
  norvu.choose({"fileB", "exportB"});
  norvu.choose({"exportTypeOM", "exportCellsB"});
  EXPECT_TRUE(norvu.text("exportDialog*FilterText").ends_with("*.nc3"));
  norvu.fill("exportDialog*Text", "part.nc3");
  norvu.click("exportDialog*OK");

  norvu.enter("F9", "stays");
  // The cursor marks where the exported A1 lands. B2 then moves by two columns and two rows to D4,
  // and its reference to A1 becomes C3.
  norvu.click_cell("C3");
  norvu.choose({"fileB", "importB"});
  norvu.choose({"importTypeOM", "importCellsB"});
  norvu.fill("importDialog*Text", "part.nc3");
  norvu.click("importDialog*OK");
  EXPECT_EQ(norvu.input_of("D4"), "=C3+1");
  EXPECT_EQ(norvu.input_of("F9"), "stays");
}

TEST_F(CommandDialogs, PrintAsWritesOneFileAndLeavesThePrinterChosen) {
  auto& norvu =
      start_on("Cl@A1::\"one\"\nCl@A2::\"two\"\n", {"-xrm", "*printers: Copy:cp %s spooled"});
  norvu.select("A2", "B2");
  norvu.choose({"fileB", "printAsB"});
  // Selecting the folder's name hides the sheet's selection, which is printed all the same.
  const test::rect field = norvu.widget("prtDialog*Text").area();
  norvu.drag({field.x + 2, field.centre().y}, {field.x + field.width - 2, field.centre().y});
  ASSERT_EQ(norvu.primary(), folder.path() + "/");
  norvu.fill("prtDialog*Text", "out.ps");
  norvu.click("prtDialog*OK");
  EXPECT_THAT(folder.read("out.ps"), AllOf(HasSubstr("(two)"), Not(HasSubstr("(one)"))));

  // Printing to a file was for that once: the toolbar button goes to the chosen printer again and
  // prints the whole sheet, not just the selection.
  norvu.click("tbPrintB");
  EXPECT_THAT(folder.read("spooled"), AllOf(HasSubstr("(two)"), HasSubstr("(one)")));
}

TEST_F(CommandDialogs, AUserFontWhoseNameCouldBreakThePageIsReportedAndLeftOut) {
  // The name holds a closing brace and a PostScript operator, which would upset the page's program
  // if written out as they stand. The font is reported and the cells are printed in another one.
  folder.write("own.afm", "FontName Own}def\nC 32 ; WX 250 ;\n");
  auto& norvu =
      start_on("Cl@A1:F9:\"in a user font\"\n", {"-xrm", "*userFont1NormalPSmetrics: own.afm"});
  norvu.choose({"fileB", "printAsB"});
  norvu.fill("prtDialog*Text", "out.ps");
  norvu.click("prtDialog*OK");
  EXPECT_THAT(norvu.process().errors(), HasSubstr("ERROR: cannot get font own.afm\n"));
  EXPECT_THAT(folder.read("out.ps"),
              AllOf(HasSubstr("F113 (in a user font)"), Not(HasSubstr("Own"))));
}

TEST_F(CommandDialogs, PrintingToAFileAsksForANameThatItCanUse) {
  auto& norvu = start_on("Cl@A1::\"one\"\n", {"-xrm", "*printDestination: file"});
  norvu.keys("Alt+p");
  norvu.click("prtDialog*OK");
  EXPECT_THAT(norvu.take_error(), HasSubstr("Print - no file specified at end of path name:"));
  // The run of slashes makes the path longer than 520 characters although the file name itself, at
  // 220, is within the usual limit for a name.
  norvu.fill("prtDialog*Text", std::string(300, '/') + folder.path(std::string(220, 'x')));
  norvu.keys("Return");
  EXPECT_THAT(norvu.take_error(), HasSubstr("Print - cannot write file"));
  norvu.fill("prtDialog*Text", "out.ps");
  norvu.keys("Return");

  norvu.enter("A1", "new");
  // The name given last time is used again without opening the dialog, so the file now holds the
  // new text.
  norvu.keys("Alt+p");
  EXPECT_THAT(folder.read("out.ps"), HasSubstr("(new)")) << "the name is kept";

  // The file is made read-only, so the next print cannot open it for writing and its old content
  // must survive. The test has to run as a user whom file modes bind, which the superuser is not.
  ASSERT_EQ(chmod(folder.path("out.ps").c_str(), 0444), 0);
  norvu.enter("A1", "newer");
  norvu.keys("Alt+p");
  EXPECT_EQ(norvu.take_error(), "ERROR: Print - cannot write file out.ps");
  EXPECT_THAT(folder.read("out.ps"), HasSubstr("(new)"));
}

}  // namespace
