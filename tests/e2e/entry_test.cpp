// Typing into cells.

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using Entry = test::x_fixture;

// The arrows finish a plain number and move on, so 5 and 7 land in A1 and A2 and the formula in A3
// gives 12. Once A1 becomes 6, A3 must follow to 13 without being entered again.
TEST_F(Entry, AFormulaFollowsTheCellsThatItAdds) {
  auto& norvu = start();
  norvu.type("5");
  EXPECT_EQ(norvu.edit_line(), "=5");
  // An open entry locks the File menu and enables the accept button; after Return the menu is
  // back.
  EXPECT_FALSE(norvu.widget("fileB").sensitive);
  EXPECT_TRUE(norvu.widget("acceptB").sensitive);
  norvu.keys("Down 7 Down");
  norvu.type("=A1+A2");
  norvu.keys("Return");
  EXPECT_EQ(norvu.address(), "[A3]");
  EXPECT_TRUE(norvu.widget("fileB").sensitive);
  EXPECT_EQ(norvu.shown("A3"), "12");

  norvu.enter("A1", "6");
  EXPECT_TRUE(norvu.is_painted_correctly());
  EXPECT_EQ(norvu.shown("A3"), "13");

  // What the formula shows is what the number shows.
  norvu.enter("B3", "13");
  // The cursor goes to a cell that is not compared, so its marking cannot make the pictures
  // differ.
  norvu.click_cell("D9");
  EXPECT_EQ(server.capture(norvu.cell_area("A3")), server.capture(norvu.cell_area("B3")));
  // C3 is empty. If it matched as well, the equality above would prove nothing.
  EXPECT_NE(server.capture(norvu.cell_area("A3")), server.capture(norvu.cell_area("C3")));
}

TEST_F(Entry, AFormulaThatDoesNotParseStaysOpenUntilEscape) {
  auto& norvu = start();
  norvu.enter("A1", "old");
  norvu.enter("A1", "=1+");
  EXPECT_TRUE(norvu.message().starts_with("ERROR: ")) << norvu.message();
  EXPECT_EQ(norvu.edit_line(), "=1+");
  EXPECT_TRUE(norvu.widget("cancelB").sensitive);

  // The refused formula did not reach the cell, so Escape brings back the old label.
  norvu.keys("Escape");
  EXPECT_EQ(norvu.message(), "edit cell canceled");
  EXPECT_EQ(norvu.edit_line(), "old");

  // It is mended where it stands, and the arrows now move within it.
  norvu.enter("A1", "=1+");
  // Left steps before the plus, 0 makes =10+, Right steps past the plus and 2 completes =10+2,
  // which is 12.
  norvu.keys("Left 0 Right 2 Return");
  EXPECT_EQ(norvu.shown("A1"), "12");
}

TEST_F(Entry, ArrowsAndThePointerPutReferencesIntoAFormula) {
  auto& norvu = start();
  norvu.click_cell("B1");
  norvu.type("=A1+");
  // After an operator the arrow points at B2, one below B1, while the entry and the address stay
  // at B1.
  norvu.keys("Down");
  EXPECT_EQ(norvu.address(), "[B1]");
  norvu.keys("Return Return");
  EXPECT_EQ(norvu.input_of("B1"), "=A1+B2");

  norvu.click_cell("C1");
  norvu.type("@sum(");
  norvu.click_cell("E5");
  // The drag replaces the reference that the click on E5 had put in, so only A2..B4 remains. The
  // two Rights then count from C1, the cell being entered, and reach E1.
  norvu.drag(norvu.cell_area("A2").centre(), norvu.cell_area("B4").centre());
  norvu.type(")*");
  norvu.keys("Right Right");
  norvu.type("+1");
  norvu.click("acceptB");
  EXPECT_EQ(norvu.input_of("C1"), "=@SUM(A2..B4)*E1+1");
}

TEST_F(Entry, AClickEndsAPlainNumberUnlessSmartEditIsOff) {
  auto& smart = start();
  smart.type("12");
  smart.click_cell("C3");
  EXPECT_EQ(smart.address(), "[C3]");
  EXPECT_EQ(smart.input_of("A1"), "=12");

  // With the resource off, the same click points instead of ending the entry, and its reference
  // takes the place of the 12.
  auto& plain = start({"-xrm", "*smartEdit: False"});
  plain.type("12");
  plain.click_cell("C3");
  EXPECT_EQ(plain.edit_line(), "=C3");
}

TEST_F(Entry, AccentedLettersSurviveAnotherEditInAUtf8Locale) {
  auto& norvu = start();
  // The byte e9 alone is Latin-1 and no valid UTF-8, so a conversion by the locale would lose it
  // when F2 brings the text back for editing.
  norvu.enter("A1", "caf\xe9 x");
  norvu.keys("F2");
  norvu.type("y");
  norvu.keys("Return");
  EXPECT_EQ(norvu.shown("A1"), "caf\xe9 xy");
}

TEST_F(Entry, TheKeypadTypesAndItsEnterOpensAnEmptyEntry) {
  auto& norvu = start();
  norvu.keys("Num_Lock KP_Home KP_Multiply KP_Next KP_Enter");
  EXPECT_EQ(norvu.edit_line(), "=7*3");
  // The first keypad Enter closed the entry; this one opens an empty one. Return on it cancels, so
  // the cell keeps =7*3.
  norvu.keys("KP_Enter");
  EXPECT_EQ(norvu.edit_line(), "");
  norvu.keys("Return");
  EXPECT_EQ(norvu.message(), "edit cell canceled");
  EXPECT_EQ(norvu.edit_line(), "=7*3");
}

TEST_F(Entry, ADateIsTypedAfterASlash) {
  auto& norvu = start();
  norvu.enter("A1", "/12/25/1996");
  EXPECT_EQ(norvu.shown("A1"), "12/25/96");
}

TEST_F(Entry, AutoMoveTakesTheAddressAlong) {
  auto& norvu = start({"-xrm", "*autoMove: Down"});
  norvu.keys("1 Return");
  EXPECT_EQ(norvu.address(), "[A2]");

  // Not after editing what was there.
  norvu.keys("Up F2 Return");
  EXPECT_EQ(norvu.address(), "[A1]");
}

TEST_F(Entry, AClickInTheEditLineEditsTheCellButNeverRestartsAnEntry) {
  auto& norvu = start();
  norvu.enter("A1", "=1/0");
  // This click must leave the cell closed to editing, unlike the plain click that follows.
  norvu.click("editText", 4);
  EXPECT_FALSE(norvu.widget("acceptB").sensitive);

  norvu.click("editText");
  EXPECT_TRUE(norvu.message().starts_with("Cell A1: \"")) << norvu.message();
  // BackSpace and 4 turn =1/0 into =1/4. Had F2 or the second click loaded the cell again, the
  // result would be the old error and not 0.25.
  norvu.keys("BackSpace 4 F2");
  norvu.click("editText");
  norvu.keys("Return");
  EXPECT_EQ(norvu.shown("A1"), "0.25");
}

TEST_F(Entry, AProtectedCellRefuses) {
  auto& norvu =
      start({"-xrm", "*protectionEnabled: True", "-xrm", "*defaultProtection: Protected"});
  // Typing and F2 are refused under different names, Input and Edit, and neither leaves an entry
  // open.
  norvu.type("x");
  EXPECT_EQ(norvu.message(), "ERROR: Input - cell is protected ");
  norvu.keys("F2 Tab");
  EXPECT_EQ(norvu.message(), "ERROR: Edit - cell is protected ");
  EXPECT_EQ(norvu.address(), "[A1]");
  EXPECT_FALSE(norvu.widget("acceptB").sensitive);
}

}  // namespace
