// The dialogs that edit settings and attributes, and the Help window.

#include <gmock/gmock.h>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using OptionDialogs = test::x_fixture;

// How to open a dialog and how to recognise it. The buttons are found below the name, and the
// shell around the dialog is the name with "_popup" added; its text must be the title.
struct dialog_case {
  // The list does not own its strings, it refers to an array that lives as long as the table it
  // was written in. A case copied out of a table must not outlive that table.
  std::initializer_list<std::string_view> menu_path;
  std::string name;
  const char* title;
};

// Dialogs in which OK stores settings. They are used twice: to show that OK without a change
// alters nothing in the file, and for their help pages.
const dialog_case setting_dialogs[] = {
    {{"optionsB", "cellDefaultsB"}, "cellDefaultsDialog", "Cell Defaults"},
    {{"optionsB", "sheetDefaultsB"}, "sheetDefaultsDialog", "Sheet Defaults"},
    {{"optionsB", "prtPagOptsB"}, "pageOptionsDialog", "Page Options"},
    {{"optionsB", "prtPrtOptsB"}, "printOptionsDialog", "Printer Options"},
    {{"optionsB", "impOptsB"}, "impDialogShell", "Import Options"},
    {{"optionsB", "copyOptsB"}, "cpoptsShell", "Copy Options"},
    {{"optionsB", "recalcOptsB"}, "recoptsShell", "Recalc Options"},
    {{"optionsB", "highlightOptsB"}, "hloptsShell", "Highlight Options"},
};

// For these just the Help and Cancel buttons are used here, since their OK would carry out a
// command.
const dialog_case other_dialogs[] = {
    {{"fileB", "importB"}, "importDialog", "Import Data"},
    {{"fileB", "exportB"}, "exportDialog", "Export Data"},
    {{"fileB", "printAsB"}, "prtDialog", "Print Sheet"},
    {{"editB", "selectB"}, "selectDialog", "Select Range"},
    {{"editB", "nrB"}, "nrDialog", "Named Range"},
    {{"searchB", "findB"}, "findShell", "Find"},
    {{"viewB", "gotoB"}, "gotoDialog", "Goto Cell"},
    {{"formatB", "columnWidthB", "columnWidthDialB"}, "columnWidthDialog", "Column Width"},
    {{"formatB", "rowHeightB", "rowHeightDialB"}, "rowHeightDialog", "Row Height"},
    {{"formatB", "cellFormatB"}, "fmtDialog", "Cell Format"},
    {{"formatB", "cellColorB"}, "colDialog", "Cell Colors"},
    {{"toolB", "goalB"}, "gsShell", "Goal Seek"},
    {{"toolB", "sortB"}, "sortShell", "Sort"},
    {{"toolB", "extractB"}, "extractShell", "Extract"},
};

TEST_F(OptionDialogs, AnUntouchedOkChangesNothingEvenWhereNoButtonShowsTheValue) {
  // The sheet starts with values that the dialogs have no button for, such as colour indexes of 40
  // and more. A dialog that took such a value for its first button would change it on OK.
  auto& norvu =
      start_on("Cl@A1:c28,29:\"x\"\n", {"-xrm", "*topMargin: 25", "-xrm", "*gridColorIndex: 40",
                                        "-xrm", "*cellForegroundIndex: 41", "-xrm",
                                        "*errorBackgroundIndex: 42", "-xrm", "*copyFont: False"});
  norvu.choose({"formatB", "cellColorB"});
  // The menu is blank because none of its buttons stands for the cell's colour.
  EXPECT_EQ(norvu.text("colDialog*cellfgOM"), " ");
  norvu.click("colDialog*OK");
  // The whole file is the measure, so a setting changed by a dialog that does not show it is found
  // too.
  const std::string before = saved(norvu);
  EXPECT_THAT(before, HasSubstr("Cl@A1:c28,29:"));
  for (const dialog_case& dialog : setting_dialogs) {
    norvu.choose(dialog.menu_path);
    norvu.click(dialog.name + "*OK");
    EXPECT_FALSE(norvu.visible(dialog.name)) << dialog.title;
    EXPECT_EQ(saved(norvu), before) << dialog.title;
  }

  norvu.choose({"formatB", "cellColorB"});
  // Just the foreground is chosen. The background 29, which has no button either, must stay as it
  // was.
  norvu.choose({"colDialog*cellfgOM", "colDialog*cellfgPD*col3B"});
  norvu.click("colDialog*OK");
  EXPECT_THAT(saved(norvu), HasSubstr("Cl@A1:c3,29:"));
}

// One refused field does not hold back the others: the width goes back to what it was, while the
// tool bar disappears and the new case order is in force.
TEST_F(OptionDialogs, SheetDefaultsRefuseASizeButTakeTheRest) {
  auto& norvu = start_on("Cl@B1::\"a\"\nCf@A1::=B1==\"A\"\n");
  norvu.choose({"optionsB", "sheetDefaultsB"});
  norvu.fill("columnWidthText", "255");
  norvu.click("sdefToolB");
  norvu.choose({"caseOrderOM", "lowerWithB"});
  // Apply and not OK, because the dialog has to stay open for its text to be read.
  norvu.click("sheetDefaultsDialog*Apply");
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal column width ");
  EXPECT_EQ(norvu.text("columnWidthText"), "12.57");
  EXPECT_FALSE(norvu.visible("toolBarRC"));
  // The formula compares "a" with "A". It gives 1 once the order treats both cases alike, which
  // also shows that the change has recalculated the sheet.
  EXPECT_EQ(norvu.shown("A1"), "1");
}

TEST_F(OptionDialogs, ConstraintCheckingSwitchesToTheForegroundMethod) {
  auto& norvu = start_on("");
  norvu.choose({"optionsB", "recalcOptsB"});
  norvu.click("recoptsConstraintB");
  norvu.click("recoptsShell*OK");
  EXPECT_THAT(norvu.take_error(), HasSubstr("Recalc Options - constraint check not supported"));
  // OK leaves the dialog open here, so the user sees that the method has been switched.
  EXPECT_TRUE(norvu.visible("recoptsShell"));
  EXPECT_EQ(norvu.text("recoptsMethOM"), "Foreground");
  EXPECT_THAT(saved(norvu), HasSubstr("m0|M1|i0|c1"));
}

TEST_F(OptionDialogs, PageAndPrinterOptionsAreStoredOnlyWithGoodRanges) {
  // The backslash and n reach the resource manager as two characters, and it makes a line break of
  // them. The resource so holds two printers, One and Two, each with its command.
  auto& norvu = start_on("N::$A$1..$B$2/a_name_too_long_to_be_stored\n",
                         {"-xrm", "*printers: One:true %s\\nTwo:false %s"});
  norvu.choose({"optionsB", "prtPagOptsB"});
  norvu.choose({"psizeOM", "psize8B"});
  // Choosing a paper size fills in the page's measures; they are not typed.
  EXPECT_EQ(norvu.text("pageHeightText"), "11.7 IN");
  norvu.fill("leftMarginText", "2.54 cm");
  norvu.fill("colTitlesText", "nowhere");
  // The unknown range makes OK fail, and the dialog stays open for the correction in the next
  // lines.
  norvu.click("pageOptionsDialog*OK");
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal range specification Column Titles");
  norvu.fill("colTitlesText", "a_name_too_long_to_be_stored");
  norvu.click("pageOptionsDialog*Apply");
  // Apply shows the texts as they were understood: 2.54 cm is 1 inch, and the range name, too long
  // to be stored, is replaced by the cells it stands for.
  EXPECT_EQ(norvu.text("leftMarginText"), "1 IN");
  EXPECT_EQ(norvu.text("colTitlesText"), "A1..B2");

  norvu.choose({"optionsB", "prtPrtOptsB"});
  // The characters per inch matter for a text printer, so the menu is sensitive for that type
  // alone of the two tried here.
  EXPECT_FALSE(norvu.widget("pCpiOM").sensitive);
  norvu.choose({"ptypeOM", "ptypeTextB"});
  EXPECT_TRUE(norvu.widget("pCpiOM").sensitive);
  const test::rect list = norvu.widget("printerList").area();
  // Three eighths of the height is the middle of the second line of a list that shows four, and
  // that line is the printer Two.
  norvu.click(test::point{list.centre().x, list.y + list.height * 3 / 8});
  EXPECT_EQ(norvu.text("printCommandText"), "false %s");
  norvu.click("printOptionsDialog*OK");
  EXPECT_THAT(saved(norvu), AllOf(HasSubstr("\"Two\""), HasSubstr("Dp:p7")));
}

// Help pages are compared as pictures of the canvas, since what a page looks like is what tells
// one topic from another here.
class Help : public test::x_fixture {
 protected:
  test::picture page(test::norvu_run& norvu) {
    // Done before every picture, so that keys sent afterwards go to the help window.
    norvu.activate("helpDialog");
    return server.capture(norvu.widget("helpDialog*canvas").area());
  }
};

TEST_F(Help, EveryDialogLeadsToAPageOfItsOwn) {
  auto& norvu = start_on("Cn@A1::=1\n");
  std::vector<test::picture> pages;
  const auto visit = [&](const dialog_case& dialog) {
    SCOPED_TRACE(dialog.title);
    norvu.choose(dialog.menu_path);
    EXPECT_EQ(norvu.text(dialog.name + "_popup"), dialog.title);
    norvu.click(dialog.name + "*Help");
    EXPECT_EQ(norvu.take_error(), "");
    pages.push_back(page(norvu));
    // The picture has just been added, so it counts itself. A count of 1 means that no dialog
    // before it led to the same page.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), pages.back()), 1);
    // Closes the dialog but leaves the help window open, so the next dialog has to change the page
    // that is shown.
    norvu.click(dialog.name + "*Cancel");
    EXPECT_FALSE(norvu.visible(dialog.name));
  };
  for (const dialog_case& dialog : setting_dialogs) visit(dialog);
  for (const dialog_case& dialog : other_dialogs) visit(dialog);
  // The list of topics shows four of them.
  EXPECT_THAT(norvu.text("helpTopicList*VertScrollBar"), StartsWith("0+4 of 0.."));
}

TEST_F(Help, AFileThatComesLaterIsListedAndBackReturnsFromALink) {
  // The file does not exist yet. The failed attempt must not be remembered: once the file is
  // written, the same command finds it without a restart.
  auto& norvu = start({"-xrm", "*helpFile: late.html"});
  norvu.choose({"helpB", "ovB"});
  EXPECT_EQ(norvu.take_error(), "ERROR: Help - cannot open help file ");
  EXPECT_FALSE(norvu.visible("helpDialog"));

  // Fifty lines before each heading put the two topics on different screens, so a jump from one to
  // the other changes the picture. The lines are numbered, so a page scrolled to the wrong line
  // shows as well.
  std::string filler;
  for (int line = 0; line < 50; ++line) filler += std::to_string(line) + "<br>";
  folder.write("late.html", filler + "<h2>Overview</h2><a href=\"#end\">link</a><p>" + filler +
                                "<h3><a name=end>End</a></h3>" + filler);
  norvu.choose({"helpB", "ovB"});
  // The h3 heading is listed below the h2 heading and set in by four blanks.
  EXPECT_EQ(norvu.text("helpTopicList*ItemsList"), "Overview\n    End\n");
  const test::picture overview = page(norvu);

  const test::rect canvas = norvu.widget("helpDialog*canvas").area();
  // A point in the line under the heading, where the link is.
  norvu.click(test::point{canvas.x + 12, canvas.y + 45});
  const test::picture end = page(norvu);
  EXPECT_FALSE(end == overview);
  norvu.keys("Next");
  EXPECT_FALSE(page(norvu) == end);
  norvu.keys("Prior");
  EXPECT_TRUE(page(norvu) == end);
  // Line steps copy what stays in view.
  norvu.keys("Down Down Down Up");
  EXPECT_TRUE(norvu.is_painted_correctly("helpDialog"));
  norvu.keys("Up Up");
  EXPECT_TRUE(page(norvu) == end);
  // The button named Apply is the one that goes back, here from the link's target to the page with
  // the link.
  norvu.click("helpTopicList*Apply");
  EXPECT_TRUE(page(norvu) == overview);

  const test::rect list = norvu.widget("helpTopicList*ItemsList").area();
  // The middle of the second of four lines, the topic End.
  norvu.click(test::point{list.centre().x, list.y + list.height * 3 / 8});
  norvu.click("helpTopicList*OK");
  EXPECT_TRUE(page(norvu) == end);
  // Help on the help window looks for a topic named Help, which the file written above does not
  // have.
  norvu.click("helpTopicList*Help");
  EXPECT_EQ(norvu.take_error(), "ERROR: cannot find help topic Help");
}

}  // namespace
