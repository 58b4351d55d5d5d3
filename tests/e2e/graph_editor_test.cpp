// The chart editor and its dialogs, as a user drives them.

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A field of the record that starts with `head` and ends with the key `key`, such as
/// field(file, "Gd:", "1/0", 'l') for the line style of the first dataset of graph 1.
std::string field(const std::string& file, std::string_view head, std::string_view key,
                  char letter) {
  // Records have the shape head, fields parted by '|', a colon and the key. With head "Gt:" and
  // key "1", the line Gt:N"First":1 loses 3 characters in front and 2 behind, which leaves
  // N"First", and the letter N then gives "First" with its quotes.
  std::istringstream lines{file};
  // The colon belongs to the tail, so key "1" does not also match a record whose key is 11.
  const std::string tail = ":" + std::string{key};
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(head) || !line.ends_with(tail)) continue;
    std::istringstream fields{line.substr(head.size(), line.size() - head.size() - tail.size())};
    for (std::string each; std::getline(fields, each, '|');) {
      // The letter is cut off and the rest is returned as written. A field that is there but empty
      // therefore gives "", which differs from the "(none)" of a field that is not there. The
      // split knows nothing of quotes, so a text with a '|' in it would be cut at that place.
      if (!each.empty() && each.front() == letter) return each.substr(1);
    }
  }
  // Reached when no line has that head and key, or when none of those lines has the letter. A test
  // can so check that a graph is absent.
  return "(none)";
}

// Tests that need an open graph begin with start_editing(). Those that check what was stored read
// it with field() from the text that saved_with_graph() returns, because the dialogs alone do not
// show what reached the file.
class GraphEditor : public test::x_fixture {
 protected:
  /// A line graph of A1..B3, open in an editor.
  test::norvu_run& start_editing(std::vector<std::string> arguments = {}) {
    // Column A holds 1 to 3 and column B 5 to 7. With both selected, A1..A3 becomes the X range
    // and B1..B3 the Y range of dataset 1/0, and later tests count on these two ranges.
    auto& norvu = start_on("Cn@A1::=1\nCn@B1::=5\nCn@A2::=2\nCn@B2::=6\nCn@A3::=3\nCn@B3::=7\n",
                           std::move(arguments));
    norvu.select("A1", "B3");
    norvu.choose({"graphB", "newGraphB", "lineB"});
    // An ASSERT cannot stand here, since it returns without a value and this method has to return
    // the running program.
    EXPECT_TRUE(norvu.visible("graphEditor"));
    return norvu;
  }

  /// Saves the graph into the sheet under a name, and then the sheet.
  std::string saved_with_graph(test::norvu_run& norvu) {
    // The graph has to be stored first: a sheet saved while its graph is still unsaved has no
    // record of it, as the test of closing shows.
    norvu.choose({"gfileB", "gsaveB"});
    norvu.fill("gnameD*Text", "Trend");
    norvu.click("gnameD*OK");
    return saved(norvu);
  }

  // Leaves the dialog open with the new kind picked but not applied. The caller decides with
  // Cancel, Apply or OK what becomes of it.
  static void choose_kind(test::norvu_run& norvu, std::string_view button) {
    norvu.choose({"goptsB", "ggenB"});
    norvu.choose({"gGenDialog*ggenTypeOM", "gGenDialog*ggenTypePD*" + std::string{button}});
  }
};

// Applying a new kind gives the datasets the style of that kind. A second confirmation of the same
// kind must not do so again, or it would wipe out what the user has changed in between.
TEST_F(GraphEditor, ANewKindRestylesEveryDatasetOnApplyButNotAgainAfterwards) {
  auto& norvu = start_editing();
  choose_kind(norvu, "ggenTypeBarB");
  norvu.click("gGenDialog*Cancel");
  // Opened again after Cancel, the menu must show the kind of the graph and not the one picked
  // last.
  norvu.choose({"goptsB", "ggenB"});
  EXPECT_EQ(norvu.text("ggenTypeOM"), "Line Graph");

  choose_kind(norvu, "ggenTypeBarB");
  norvu.click("gGenDialog*Apply");
  // The general dialog stays open behind this one, still showing the kind it has just applied, so
  // that its OK below confirms the same kind a second time.
  norvu.choose({"geditB", "grangeB"});
  EXPECT_EQ(norvu.text("gdDialog*lineStyleOM"), "Solid");
  norvu.choose({"gdDialog*lineStyleOM", "gdDialog*lineStylePD*lsDotB"});
  norvu.click("gdDialog*OK");
  // This OK comes after the dataset got its dotted line. If it restyled the datasets again, the
  // line style would be back at solid and the last check on the file would fail.
  norvu.click("gGenDialog*OK");

  const std::string file = saved_with_graph(norvu);
  EXPECT_EQ(field(file, "Gt:", "1", 'N'), "\"Trend\"");
  EXPECT_EQ(field(file, "Gg:", "1", 't'), "4");
  EXPECT_EQ(field(file, "Gd:", "1/0", 'y'), "\"B1..B3\"");
  EXPECT_EQ(field(file, "Gd:", "1/0", 'f'), "2");
  EXPECT_EQ(field(file, "Gd:", "1/0", 'a'), "2");
  EXPECT_EQ(field(file, "Gd:", "1/0", 'l'), "3");
}

TEST_F(GraphEditor, TheOptionTogglesAndTheLegendMenusStandInTheirPlaces) {
  auto& norvu = start_editing();
  norvu.choose({"goptsB", "ggenB"});
  const test::widget_state form = norvu.widget("ggenForm");
  // Places are measured as a share of the form's width, so they hold for any size of the form. In
  // a form at x 100 that is 400 wide, a toggle at x 340 stands at 60 percent.
  const auto percent_across = [&](std::string_view toggle) {
    return (norvu.widget(toggle).x - form.x) * 100.0 / form.width;
  };
  EXPECT_NEAR(percent_across("ggenLiveB"), 60, 1);
  EXPECT_NEAR(percent_across("ggenLegendB"), 60, 1);
  EXPECT_NEAR(percent_across("ggenSkewB"), 30, 1);
  EXPECT_LT(norvu.widget("ggenLiveB").y, norvu.widget("ggenLegendB").y);
  norvu.click("gGenDialog*Cancel");

  norvu.choose({"geditB", "grangeB"});
  const int family = norvu.widget("legendFontFamilyOM").x;
  const int size = norvu.widget("legendFontSizeOM").x;
  const int style = norvu.widget("legendFontStyleOM").x;
  // One condition for the order of all three menus, so the positions are printed by hand; a
  // failure would otherwise just say false.
  EXPECT_TRUE(family < size && size < style) << family << " " << size << " " << style;
}

// Three rules for the number fields: an empty one keeps the value it had, a word is refused with
// the label of its field, and a tick number keeps its low eight bits.
TEST_F(GraphEditor, AnAxisDialogKeepsWhatIsLeftEmptyRefusesWhatIsNoNumberAndKeepsEightBits) {
  auto& norvu = start_editing();
  norvu.choose({"goptsB", "gyB"});
  EXPECT_EQ(norvu.text("yAxisDialog*axisMaxScaleT"), "100");
  norvu.fill("yAxisDialog*axisMinScaleT", "5");
  norvu.click("yAxisDialog*OK");

  norvu.choose({"goptsB", "gyB"});
  // All four fields are filled before one OK, so a single press has an empty field, a word, a
  // number that is too large and a good title to deal with.
  norvu.fill("yAxisDialog*axisMinScaleT", "");
  norvu.fill("yAxisDialog*axisMaxScaleT", "abc");
  norvu.fill("yAxisDialog*axisMajorTickT", "300");
  norvu.fill("yAxisDialog*axisTitleT", "Degrees");
  norvu.click("yAxisDialog*OK");
  EXPECT_THAT(norvu.take_error(),
              AllOf(HasSubstr("expected to find a number here"), HasSubstr("Max")));
  // The refused dialog has to stay open, since the next lines correct the field in it. Without it
  // they would have nothing to work on, hence ASSERT.
  ASSERT_TRUE(norvu.visible("yAxisDialog"));
  norvu.fill("yAxisDialog*axisMaxScaleT", "");
  norvu.click("yAxisDialog*OK");
  norvu.choose({"goptsB", "gyB"});
  EXPECT_EQ(norvu.text("yAxisDialog*axisMinScaleT"), "5");
  EXPECT_EQ(norvu.text("yAxisDialog*axisMaxScaleT"), "100");
  // 300 is 256 + 44, and 44 is what eight bits keep of it.
  EXPECT_EQ(norvu.text("yAxisDialog*axisMajorTickT"), "44");
  norvu.click("yAxisDialog*Cancel");

  const std::string file = saved_with_graph(norvu);
  // The file has the number in hexadecimal: 2c is 2 * 16 + 12 = 44, the value the dialog showed.
  // The X axis, whose dialog was not opened, keeps its own number and an empty title, which is
  // written as a pair of quotes.
  EXPECT_EQ(field(file, "Gy:", "1", 'N'), "2c");
  EXPECT_EQ(field(file, "Gy:", "1", 'L'), "\"Degrees\"");
  EXPECT_EQ(field(file, "Gx:", "1", 'N'), "b");
  EXPECT_EQ(field(file, "Gx:", "1", 'L'), "\"\"");
}

// Theta is held in 1 to 89 and phi in -89 to -1. Values outside are moved to the nearest end,
// while a text that is no number is refused.
TEST_F(GraphEditor, RotationIsOfferedForSurfacesAndKeepsItsAnglesInTheirRanges) {
  auto& norvu = start_editing();
  EXPECT_FALSE(norvu.widget("grotateB").sensitive);
  choose_kind(norvu, "ggenTypeSurfaceB");
  norvu.click("gGenDialog*OK");
  ASSERT_TRUE(norvu.widget("grotateB").sensitive);

  norvu.choose({"geditB", "grotateB"});
  EXPECT_EQ(norvu.text("grotThetaT"), "45");
  EXPECT_EQ(norvu.text("grotPhiT"), "-45");
  // The first pair lies below theta's range and above phi's, the second beyond the opposite ends,
  // and the third inside both, so it must come back unchanged.
  const struct {
    const char* theta;
    const char* phi;
    const char* shown_theta;
    const char* shown_phi;
  } typed[] = {{"0", "30", "1", "-1"}, {"90", "-120", "89", "-89"}, {"30", "-60", "30", "-60"}};
  for (const auto& angles : typed) {
    norvu.fill("grotThetaT", angles.theta);
    norvu.fill("grotPhiT", angles.phi);
    norvu.click("grotDialog*OK");
    // The dialog is opened anew before its texts are read, so they show the angles the graph has
    // kept and not what was typed.
    norvu.choose({"geditB", "grotateB"});
    EXPECT_EQ(norvu.text("grotThetaT"), angles.shown_theta) << angles.theta;
    EXPECT_EQ(norvu.text("grotPhiT"), angles.shown_phi) << angles.phi;
  }
  norvu.fill("grotThetaT", "north");
  norvu.click("grotDialog*OK");
  EXPECT_THAT(norvu.take_error(),
              AllOf(HasSubstr("expected to find a number here"), HasSubstr("Theta")));
  EXPECT_TRUE(norvu.visible("grotDialog"));
  norvu.click("grotDialog*Cancel");

  choose_kind(norvu, "ggenTypeXyB");
  norvu.click("gGenDialog*Apply");
  // The button follows the kind of graph in both directions: the surface enabled it above, and
  // Apply is enough to disable it again.
  EXPECT_FALSE(norvu.widget("grotateB").sensitive);
  EXPECT_FALSE(norvu.visible("grotDialog"));
}

TEST_F(GraphEditor, AFaultyRangeIsReportedAndCancelLeavesTheDatasetsAlone) {
  auto& norvu = start_editing();
  norvu.choose({"geditB", "grangeB"});
  EXPECT_EQ(norvu.text("gdDialog*gdXT"), "A1..A3");
  // The X range is a good one and just the Y range is faulty. The file at the end must still have
  // A1..A3, so one bad field keeps the good one beside it from being stored too.
  norvu.fill("gdDialog*gdXT", "C1..C3");
  norvu.fill("gdDialog*gdYT", "no such range");
  norvu.click("gdDialog*Apply");
  // A window manager raises the editor and its dialog with the error, not the sheet.
  EXPECT_EQ(server.transient_for(norvu.widget("messageDialog").top_window),
            norvu.widget("graphEditor").top_window);
  EXPECT_THAT(norvu.take_error(),
              AllOf(HasSubstr("illegal range specification"), HasSubstr("Y Range")));
  EXPECT_TRUE(norvu.visible("gdDialog"));
  norvu.click("gdDialog*Cancel");
  // The same rule for the sheet's own dialogs: the message belongs to the dialog that caused it.
  // The width 1e99 is a well-formed number, so it is refused for its size.
  norvu.choose({"formatB", "menuBar*columnWidthB", "columnWidthDialB"});
  norvu.fill("columnWidthDialog*Text", "1e99");
  norvu.click("columnWidthDialog*OK");
  EXPECT_EQ(server.transient_for(norvu.widget("messageDialog").top_window),
            norvu.widget("columnWidthDialog").top_window)
      << "an error of a dialog of the sheet stands over that dialog";
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal column width ");
  norvu.click("columnWidthDialog*Cancel");

  const std::string file = saved_with_graph(norvu);
  EXPECT_EQ(field(file, "Gd:", "1/0", 'x'), "\"A1..A3\"");
  EXPECT_EQ(field(file, "Gd:", "1/0", 'y'), "\"B1..B3\"");
}

TEST_F(GraphEditor, PrintingThroughTheDialogWritesTheChosenFileAloneWhateverTheSheetPrintsTo) {
  // The printer's command copies the printed file to "spooled", so that file exists as soon as the
  // command has run. The sheet is set to print to a file and to the printer.
  auto& norvu =
      start_editing({"-xrm", "*printDestination: both", "-xrm", "*printers: Copy:cp %s spooled"});
  norvu.choose({"gfileB", "gprintB"});
  ASSERT_TRUE(norvu.visible("gprtDialog"));
  norvu.fill("gprtDialog*Text", "chart.ps");
  norvu.click("gprtDialog*OK");
  EXPECT_THAT(folder.read("chart.ps"), HasSubstr("%%Page: 1"));
  EXPECT_FALSE(std::filesystem::exists(folder.path("spooled")));
  EXPECT_FALSE(norvu.visible("gprtDialog"));

  // The counterpart of the check above: the same program, printing its sheet, does run the
  // command. Without this, a printer that was set up wrongly would let the missing "spooled" pass
  // unnoticed.
  norvu.activate();
  norvu.keys("Alt+p");
  norvu.fill("prtDialog*Text", "sheet.ps");
  norvu.click("prtDialog*OK");
  EXPECT_TRUE(std::filesystem::exists(folder.path("spooled"))) << "the sheet still prints to both";
}

TEST_F(GraphEditor, ClosingAsksWhetherToSaveAndDiscardLeavesTheSheetWithoutTheGraph) {
  auto& norvu = start_editing();
  EXPECT_TRUE(norvu.widget("graphEditor*geditTextD").exists) << "a prompt that is never shown";
  norvu.choose({"gfileB", "gcloseB"});
  ASSERT_TRUE(norvu.visible("gSaveOrNotD"));
  EXPECT_EQ(norvu.text("gSaveOrNotD"), "Save the graph?");
  norvu.click("gSaveOrNotD*Cancel");
  EXPECT_TRUE(norvu.visible("graphEditor"));

  norvu.choose({"gfileB", "gcloseB"});
  // The button named Help is the one that discards here. It closes the editor without storing the
  // graph, so the sheet has no "Gt:" record afterwards.
  norvu.click("gSaveOrNotD*Help");
  EXPECT_FALSE(norvu.visible("graphEditor"));
  EXPECT_EQ(field(saved(norvu), "Gt:", "1", 'N'), "(none)");
}

TEST_F(GraphEditor, AGraphSavedWhileTheChoiceIsOpenIsListedAtOnce) {
  auto& norvu = start_editing();
  // The choice is opened before the graph has a name, and it stays open while the editor saves.
  // The list must fill without being opened again.
  norvu.choose({"graphB", "gmViewB"});
  ASSERT_TRUE(norvu.visible("gseldDialog"));
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "");
  saved_with_graph(norvu);
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "(1) Trend\n");
}

TEST_F(GraphEditor, TheChoiceOffersGraphsUpToTheLastButOneAndInsertsAGraphCell) {
  // Graph numbers are hexadecimal in the file.
  auto& norvu = start_on("Cn@A1::=7\nCf@B1::=A1+1\nGt:N\"First\":1\nGt:N\"Last\":64\n");
  norvu.click_cell("A1");
  norvu.choose({"graphB", "gmInsertB"});
  EXPECT_EQ(norvu.text("gseldDialog*ItemsList"), "(1) First\n");
  const test::rect list = norvu.widget("gseldDialog*ItemsList").area();
  // Eight pixels below the top edge is within the first line of the list.
  norvu.click(test::point{list.x + 10, list.y + 8});
  norvu.click("gseldDialog*OK");
  EXPECT_THAT(saved(norvu), HasSubstr("Cg@A1::\"//g1\"\n"));
  // B1 is A1+1 and would show 8 with the old 7. It shows 1, so a cell with a graph counts as 0 in
  // a formula.
  EXPECT_EQ(norvu.shown("B1"), "1");
  norvu.keys("Ctrl+u");
  EXPECT_EQ(norvu.shown("A1"), "7");
}

}  // namespace
