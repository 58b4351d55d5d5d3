// Selecting with keys, pointer and headers; sizing lines; cut and paste.

#include <algorithm>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using Selection = test::x_fixture;

test::point column_header(test::norvu_run& norvu, int x) {
  const test::rect header = norvu.widget("columnBorder").area();
  return {header.x + x, header.centre().y};
}

test::point row_header(test::norvu_run& norvu, int y) {
  const test::rect header = norvu.widget("rowBorder").area();
  return {header.centre().x, header.y + y};
}

TEST_F(Selection, GrowsAndShrinksWithShiftAndThePointer) {
  auto& norvu = start();
  const auto expect_selected = [&](const std::string& range) {
    EXPECT_EQ(norvu.message(), range + " selected");
    EXPECT_TRUE(norvu.is_painted_correctly()) << range;
  };
  norvu.click_cell("C3");
  norvu.keys("Shift+Down Shift+Right");
  expect_selected("C3..D4");
  norvu.keys("Shift+Up Shift+Up Shift+Left Shift+Left");
  expect_selected("B2..C3");
  norvu.drag(norvu.cell_area("E9").centre(), norvu.cell_area("B7").centre());
  expect_selected("B7..E9");

  norvu.keys("Down");
  EXPECT_EQ(norvu.message(), "");
  norvu.keys("Ctrl+Alt+space");
  expect_selected("B7..E9");
  EXPECT_EQ(norvu.address(), "[E9]");

  // The last column in view, J, is left out of a drag that stops over it.
  norvu.move(column_header(norvu, 130));
  norvu.press();
  norvu.move(column_header(norvu, 750));
  norvu.move(column_header(norvu, 830));
  norvu.release();
  expect_selected("B1..I32767");
  norvu.click(row_header(norvu, 28));
  expect_selected("A2..FAN2");
  norvu.click("viewSelectAllB");
  expect_selected("A1..FAN32767");
}

TEST_F(Selection, ADragPastTheEdgeScrollsUntilTheButtonIsReleased) {
  auto& norvu = start();
  const auto drag_below = [&](test::point from) {
    norvu.move(from);
    norvu.press();
    norvu.move({from.x, norvu.widget("messageText").y});
    EXPECT_TRUE(test::eventually([&] { return std::stoi(norvu.text("vScroll")) >= 3; }));
    norvu.release();
    EXPECT_TRUE(norvu.is_painted_correctly());
    const std::string selected = norvu.message();
    norvu.keys("Home");
    return selected;
  };
  EXPECT_TRUE(drag_below(norvu.cell_area("B22").centre()).starts_with("B22..B"));
  EXPECT_TRUE(drag_below(row_header(norvu, 28)).starts_with("A2..FAN"));
}

TEST_F(Selection, ABorderIsDraggedWithAVisibleLineAndTheSizeSticks) {
  auto& norvu = start();
  const test::rect row = {norvu.cell_area("A9").x + 125, norvu.cell_area("A9").y + 5, 5, 1};
  norvu.move(column_header(norvu, 86));
  norvu.press();
  norvu.move(column_header(norvu, 125));
  constexpr unsigned long white = 0xffffff;
  EXPECT_EQ(server.capture(row), (test::picture{white, white, 0, white, white}));
  norvu.release();

  // To less than the least, and to more than the most.
  norvu.drag(row_header(norvu, 40), row_header(norvu, 0));
  norvu.drag(row_header(norvu, 18), row_header(norvu, 450));
  EXPECT_TRUE(norvu.is_painted_correctly());

  norvu.keys("Ctrl+s");
  norvu.fill("saveDialog*Text", "t.nv3");
  norvu.click("saveDialog*OK");
  // 127 pixels of 7; 20 lines; 6 pixels of 14.
  EXPECT_NE(folder.read("t.nv3").find("\nW::A/716\nH::1/7d0\nH::2/2b\n"), std::string::npos)
      << folder.read("t.nv3");
}

TEST_F(Selection, CompletesAMoveOrACopyUnlessItIsCancelled) {
  auto& norvu = start();
  norvu.enter("A1", "3");
  norvu.enter("A2", "=A1*2");
  norvu.select("A1", "A2");
  norvu.keys("Ctrl+f");
  EXPECT_EQ(norvu.message(), "copying formulas from A1..A2, select destination Range/Address...");

  // A notch of the wheel picks nothing.
  norvu.click(column_header(norvu, 300), 5);
  norvu.click_cell("D4", 4);
  norvu.click_cell("C3");
  EXPECT_EQ(norvu.message(), "Formulas copied from A1..A2 to C3");
  EXPECT_EQ(norvu.input_of("C4"), "=C3*2");

  norvu.keys("Alt+e Up Up Up Up Up Return");
  EXPECT_TRUE(norvu.message().starts_with("moving from C4"));
  norvu.keys("Right Return");
  EXPECT_EQ(norvu.message(), "Cells moved from C4 to D4");
  norvu.keys("Ctrl+v Escape");
  EXPECT_EQ(norvu.message(), "copy values canceled");
  EXPECT_TRUE(norvu.widget("fileB").sensitive);
  EXPECT_TRUE(norvu.is_painted_correctly());
}

TEST_F(Selection, IsPastedIntoAnotherRunWithFormulasAndAttributes) {
  auto& source = start({folder.write("a.nv3", "0::NV4.1\nCn@B2:f4,2:=5\nCf@C3::=B2*2\n")});
  auto& target = start({"-p", "400", "300"});
  source.select("B2", "C3");
  EXPECT_EQ(source.primary("TARGETS"), "TARGETS\nSTRING\nNV_CELLS\n");
  EXPECT_EQ(std::ranges::count(source.primary(), '\n'), 2);

  target.click_cell("D10", 2);
  ASSERT_TRUE(test::eventually([&] { return target.input_of("E11") == "=D10*2"; }));
  EXPECT_EQ(target.shown("D10"), "$5.00");

  // That took PRIMARY from the first run.
  EXPECT_EQ(source.message(), "");
  source.activate();
  EXPECT_TRUE(source.is_painted_correctly());
}

TEST_F(Selection, TextOfAnOwnerThatAnswersEveryTargetIsPastedAsText) {
  auto& norvu = start();
  const std::string text = folder.write("text", "one  1\ntwo  2\n");
  const test::child_process owner{
      {{"xclip", "-display", server.name(), "-quiet", "-i", text}, {}, folder.path(), "xclip"}};
  ASSERT_TRUE(test::eventually([&] { return norvu.primary().starts_with("one"); }));

  norvu.click_cell("B2", 2);
  ASSERT_TRUE(test::eventually([&] { return norvu.input_of("C3") == "=2"; }));
  EXPECT_EQ(norvu.take_error(), "");
  norvu.keys("Ctrl+u");
  EXPECT_EQ(norvu.input_of("B2"), "");
}

TEST_F(Selection, IsNotPastedOntoProtectedCells) {
  auto& norvu = start({folder.write("a.nv3", "0::NV4.1\nDs:p1:\nRp::D4..D4/3\nCn@A1::=5\n")});
  norvu.select("A1", "B2");
  norvu.click_cell("C3", 2);
  EXPECT_EQ(norvu.take_error(), "ERROR: Paste - would alter protected cells ");
  EXPECT_EQ(norvu.input_of("C3"), "");

  // Tab passes the protected cell by.
  norvu.click_cell("C4");
  norvu.keys("Tab");
  EXPECT_EQ(norvu.address(), "[E4]");
}

TEST_F(Selection, TheMiddleButtonWritesItIntoAFieldOfADialog) {
  auto& norvu = start();
  norvu.keys("1 Return F6");
  norvu.select("D5", "E6");
  norvu.click("findRangeText", 2);
  EXPECT_EQ(norvu.text("findRangeText"), "D5..E6");
  server.press_key("Control_L");
  norvu.click("findRangeText", 2);
  EXPECT_EQ(norvu.text("findRangeText"), "$D$5..$E$6");
}

}  // namespace
