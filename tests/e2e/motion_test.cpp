// The cursor, scrolling, locked titles and view windows.

#include <fmt/core.h>

#include <csignal>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

// Tests of the cursor and of what is on the screen. is_painted_correctly() goes with most moves,
// because an address can be right while the picture left by scrolling is not.
class Motion : public test::x_fixture {
 protected:
  /// Numbers in A1..T60, every one different, with a few odd sizes and a long label.
  static std::string busy_sheet() {
    std::string records = "W::C/190\nW::K/c80\nH::5/12c\nH::26/190\nH::27/0\nPr::7\nPc::B\n";
    for (int row = 1; row <= 60; ++row) {
      for (char col = 'A'; col <= 'T'; ++col) {
        // The character code of the column is added to a hundred times the row: A1 is 100 + 65 =
        // 165 and T1 is 184. The codes span less than 100, so no two cells have the same number
        // and a cell painted in the wrong place shows. Row 2 has no numbers that could stand in
        // the way of the long label in A2.
        if (row != 2) records += fmt::format("Cn@{}{}::={}\n", col, row, row * 100 + col);
      }
    }
    return records + "Cl@A2::\"" + std::string(200, 'w') + "\"\n";
  }
};

// One or more keys, parted by spaces, and the address the cursor must have after the last of them.
struct key_step {
  const char* keys;
  const char* address;
};

// The steps follow on from each other: each starts where the one before it ended, so a step that
// goes wrong can make later ones fail too.
void expect_steps(test::norvu_run& norvu, std::initializer_list<key_step> steps) {
  for (const auto& [keys, address] : steps) {
    norvu.keys(keys);
    EXPECT_EQ(norvu.address(), address) << "after " << keys;
    EXPECT_TRUE(norvu.is_painted_correctly()) << "after " << keys;
  }
}

TEST_F(Motion, KeysMoveByCellsAndPagesUpToTheEdgesOfTheSheet) {
  // Next goes 24 rows down, from 2 to 26, and Prior 23 rows up, to 3. Ctrl+Right goes ten columns,
  // from C to M, and Ctrl+Left nine, to D. The last cell is FAN32767, in column 4096; the motions
  // that would lead past it stay there, except Tab, which starts again at A1.
  expect_steps(start(), {{"Up Left", "[A1]"},
                         {"Down Right Tab", "[C2]"},
                         {"Next", "[C26]"},
                         {"Ctrl+Right", "[M26]"},
                         {"Prior", "[M3]"},
                         {"Prior Prior", "[M1]"},
                         {"Ctrl+Left", "[D1]"},
                         {"Home Ctrl+Tab", "[FAN32767]"},
                         {"Down Right Next Ctrl+Right", "[FAN32767]"},
                         {"Tab", "[A1]"},
                         {"Ctrl+Next Ctrl+Tab", "[FAN32766]"},
                         {"Ctrl+Prior", "[A1]"}});
}

TEST_F(Motion, MetaArrowsJumpAlongBlocks) {
  // A block in rows 3 to 5 and a single cell in row 90. Each jump stops at the next edge: the
  // start of the block, its end, the next filled cell, and last the end of the sheet. The three
  // jumps back pass A90 and A5 on the way to A3.
  expect_steps(start_on("Cn@A3::=1\nCn@A4::=1\nCn@A5::=1\nCn@A90::=1\n"),
               {{"Alt+Down", "[A3]"},
                {"Alt+Down", "[A5]"},
                {"Alt+Down", "[A90]"},
                {"Alt+Down", "[A32767]"},
                {"Alt+Up Alt+Up Alt+Up", "[A3]"},
                {"Alt+Up", "[A1]"}});
}

TEST_F(Motion, ScrollingByCopyingLeavesThePictureOfAFreshPainting) {
  auto& norvu = start_on(busy_sheet());
  // B3 makes rows 1 and 2 and column A the titles, so the panes beside the scrolled one are
  // checked as well.
  norvu.click_cell("B3");
  norvu.choose({"viewB", "setTitlesB"});
  norvu.activate();
  for (const auto& [key, count] :
       {std::pair{"Down", 30}, {"Right", 13}, {"Up", 30}, {"Left", 13}}) {
    for (int step = 0; step < count; ++step) {
      // Every fourth step is a plain key and the three after it have Shift, so that selected cells
      // are scrolled and painted too. The painting is checked at every third step; as 3 and 4 have
      // no common factor, the checks fall on both sorts of step.
      norvu.keys(step % 4 == 0 ? key : "Shift+" + std::string{key});
      if (step % 3 == 0) {
        ASSERT_TRUE(norvu.is_painted_correctly()) << key << step;
      }
    }
  }
  // The moves cancel out, 30 down and up and 13 right and left, so the cursor is back in its first
  // cell.
  EXPECT_EQ(norvu.address(), "[B3]");
}

TEST_F(Motion, TheScrollBarsFollowAndMoveThePane) {
  auto& norvu = start_on("Cn@A100::=1\n");
  // First the top row, then the size of the page, then the whole range, which here ends one row
  // below the filled A100.
  EXPECT_EQ(norvu.text("vScroll"), "1+23 of 1..101");
  const test::rect bar = norvu.widget("vScroll").area();
  const int x = bar.centre().x;

  // Six pixels above the lower end is the arrow, which scrolls by one row. Row 1 leaves the view
  // and takes the cursor along to row 2.
  norvu.click({x, bar.y + bar.height - 6});
  EXPECT_EQ(norvu.text("vScroll"), "2+23 of 1..101");
  EXPECT_EQ(norvu.address(), "[A2]");

  // Thirty pixels above the end is the trough below the slider. A click there goes on by a page,
  // 24 rows from row 2.
  norvu.click({x, bar.y + bar.height - 30});
  EXPECT_EQ(norvu.address(), "[A26]");

  norvu.drag({x, bar.y + bar.height / 3}, {x, bar.y + bar.height});
  // The pane stops where its page meets the end of the range: 78 + 23 = 101.
  EXPECT_EQ(norvu.text("vScroll"), "78+23 of 1..101");
  EXPECT_EQ(norvu.address(), "[A78]");
  EXPECT_TRUE(norvu.is_painted_correctly());
}

TEST_F(Motion, LockedTitlesStayWhileThePaneScrolls) {
  auto& norvu = start_on(busy_sheet());
  // The cursor is in A1, with no row above it and no column to its left that could become a title.
  norvu.choose({"viewB", "setTitlesB"});
  EXPECT_EQ(norvu.take_error(), "ERROR: Lock Titles - no title areas specified ");
  norvu.choose({"viewB", "clearTitlesB"});
  EXPECT_EQ(norvu.take_error(), "ERROR: Unlock Titles - titles not locked ");

  const test::rect window = norvu.widget("Norvu").area();
  norvu.click_cell("B3");
  norvu.choose({"viewB", "setTitlesB"});
  const test::rect title_rows = norvu.widget("colTitleData").area();
  // Locking at B3 takes two rows of 21 pixels and one column of 88. The window keeps its height,
  // so the room comes out of the pane.
  EXPECT_EQ(title_rows.height, 2 * 21);
  EXPECT_EQ(norvu.widget("rowTitleData").width, 88);
  EXPECT_EQ(norvu.widget("Norvu").height, window.height);

  const test::picture titles = server.capture(title_rows);
  norvu.activate();
  // Left has no effect in column B, since column A is now a title and the cursor stays in the
  // pane. Home and Up stop at B3 for the same reason.
  expect_steps(norvu, {{"Next Left", "[B24]"}});
  EXPECT_EQ(server.capture(title_rows), titles);
  expect_steps(norvu, {{"Home Up", "[B3]"}});

  norvu.choose({"viewB", "setTitlesB"});
  EXPECT_EQ(norvu.take_error(), "ERROR: Lock Titles - titles already locked ");
  norvu.choose({"viewB", "clearTitlesB"});
  norvu.activate();
  // With the titles gone, Home leads to A1 again and the pane has its 24 rows back.
  expect_steps(norvu, {{"Home", "[A1]"}});
  EXPECT_EQ(norvu.widget("dataArea").height, 24 * 21);
}

TEST_F(Motion, NineViewWindowsShowTheSameSheet) {
  auto& norvu = start();
  norvu.keys("Ctrl+Shift+v");
  const std::string view = "mainForm_popup*dataArea";
  EXPECT_EQ(norvu.widget(view).width, 6 * 88);
  EXPECT_EQ(norvu.widget(view).height, 8 * 21);
  EXPECT_EQ(norvu.text("mainForm_popup"), "Untitled");

  // Typing and the menu bar's accelerators work there.
  norvu.click(view);
  norvu.keys("Home 4 2 Return");
  EXPECT_TRUE(norvu.is_painted_correctly(view));
  norvu.keys("Ctrl+g");
  EXPECT_TRUE(norvu.visible("gotoDialog"));
  norvu.click("viewCancelB");
  EXPECT_FALSE(norvu.widget(view).exists);
  // The number was typed in the view window and is read from the sheet after that window is gone.
  EXPECT_EQ(norvu.shown("A1"), "42");

  for (int count = 1; count <= 10; ++count) {
    // Looks at what the opening before it left behind, so the first nine openings are checked in
    // the loop. The tenth is checked below and must be refused. The view closed above does not
    // count towards the nine.
    EXPECT_EQ(norvu.take_error(), "");
    norvu.choose({"viewB", "newViewB"});
  }
  EXPECT_EQ(norvu.take_error(), "ERROR: too many simultaneous views ");
}

TEST_F(Motion, KeysTypedWhileTheProgramIsBusyAreNotLost) {
  auto& norvu = start();
  norvu.keys("Ctrl+Shift+v");
  for (const char* cells : {"mainForm_popup*dataArea", "mainWindow*dataArea"}) {
    norvu.click(cells);
    norvu.keys("Home");
    // While the program is stopped the X server keeps the keys, and they all arrive at once when
    // it goes on. The keys are sent to the server directly, as the program cannot answer in the
    // meantime.
    norvu.process().send_signal(SIGSTOP);
    for (const char character : std::string{"=A2+1"}) server.type_character(character);
    server.press_key("Return");
    server.release_key("Return");
    norvu.process().send_signal(SIGCONT);
    // The Return has ended the edit, so there is nothing left to accept.
    EXPECT_FALSE(norvu.widget("acceptB").sensitive);
    EXPECT_EQ(norvu.edit_line(), "=A2+1") << cells;
    // Takes the entry back, so the second window starts from an empty A1.
    norvu.keys("Ctrl+u");
  }
}

TEST_F(Motion, HeldKeysDoNotRunAheadOfThePainting) {
  auto& norvu = start();
  norvu.activate();
  // Presses and releases that arrive together, as those of a held key do.
  const auto queued = [&](std::initializer_list<std::pair<const char*, bool>> keys) {
    // Stopping the program makes the keys arrive as one batch. The address is right to read only
    // after settle(), when the batch has been worked off.
    norvu.process().send_signal(SIGSTOP);
    for (const auto& [key, pressed] : keys) {
      pressed ? server.press_key(key) : server.release_key(key);
    }
    norvu.process().send_signal(SIGCONT);
    norvu.settle();
  };
  // Three presses in one batch move the cursor by one row; the others are dropped. The last key is
  // still down, so the next batch begins with its release.
  queued({{"Down", true}, {"Down", false}, {"Down", true}, {"Down", false}, {"Down", true}});
  EXPECT_EQ(norvu.address(), "[A2]");
  // Motion keys that wait behind a key that moves nothing are dropped too.
  queued({{"Down", false},
          {"F12", true},
          {"Right", true},
          {"Right", false},
          {"F12", false},
          {"Right", true},
          {"Right", false}});
  EXPECT_EQ(norvu.address(), "[B2]");
}

TEST_F(Motion, AResizedWindowKeepsTheCursorInView) {
  auto& norvu = start_on(busy_sheet());
  norvu.keys("Next Prior Alt+Right");
  const test::widget_state shell = norvu.widget("Norvu");
  // Both changes are added to the size the window had at first, not to each other: the pane is 504
  // - 200 = 304 pixels high, then 504 + 100 = 604.
  for (const int change : {-200, 100}) {
    server.resize(shell.top_window, shell.width + change, shell.height + change);
    EXPECT_EQ(norvu.widget("dataArea").height, 24 * 21 + change);
    EXPECT_TRUE(norvu.is_painted_correctly());
  }
  // A comparison of strings: "[T5]" is longer than "[T" and so counts as greater. The check
  // therefore fails if the cursor is still in column T.
  EXPECT_LT(norvu.address(), "[T");
}

TEST_F(Motion, AFileCannotPushThePanesOffTheSheet) {
  // Sizes of 0, and titles that leave no room.
  auto& norvu =
      start_on("Ds:w0|h0:\nV0@FAN32767:R1,7fff|C0,fff:A1..FAN32767\nV3@A1::A1..FAN32767\n");
  // After all these motions the cursor has nowhere to go, because the titles leave a pane of one
  // cell. The save comes last, to show how the view was cut down.
  norvu.keys("Down Right Next Prior Home Ctrl+s");
  EXPECT_EQ(norvu.address(), "[FAN32767]");
  // The numbers are hexadecimal. The title rows end at 7ffe = 32766 instead of 7fff = 32767, and
  // the title columns at ffe instead of fff, so one row and one column are left for the pane.
  EXPECT_NE(folder.read("sheet.nv3").find("\nV0@FAN32767:R1,7ffe|C0,ffe:FAN32767..FAN32767\n"),
            std::string::npos)
      << folder.read("sheet.nv3");
  EXPECT_EQ(norvu.process().errors(), "");
}

}  // namespace
