/*
 * Checks how a formula is typed by pointing at cells: whether a reference may go in at the
 * insertion point, whether a text counts as an expression, and which characters a new reference
 * replaces. A last test remaps hand-made key events, with no display involved.
 */
#include "ui/entry/pointing.h"

#include <gtest/gtest.h>

#include "ui/entry/keys.h"

using namespace norvu;

namespace {

TEST(Pointing, IsPossibleWhereAnOperandIsDue) {
  for (const std::string_view text : {"=", "=A1+", "=@sum( ", "=A1.", "=1?2:"}) {
    EXPECT_TRUE(pointing_possible(text, text.size())) << text;
  }
  for (const std::string_view text : {"", "a+", "=A1", "=(1) "}) {
    EXPECT_FALSE(pointing_possible(text, text.size())) << text;
  }
  // The position decides: 0 lies before the equals sign, while 3 in "=1+2" follows the plus, where
  // an operand is due.
  EXPECT_FALSE(pointing_possible("=+", 0));
  EXPECT_TRUE(pointing_possible("=1+2", 3));
}

TEST(Pointing, ANumberAloneIsNoExpression) {
  for (const char* text : {"=", "=A1", "=1+", "=@sum(", "=--1", "=1e2e3", "=e", "=1e5+"}) {
    EXPECT_TRUE(text_is_expression(text)) << text;
  }
  for (const char* text : {"", "a+b", "=12", "=-1.5e-3", "=1.e+5", "=-"}) {
    EXPECT_FALSE(text_is_expression(text)) << text;
  }
}

TEST(Pointing, AReferenceReplacesTheOneBeforeTheInsertionPoint) {
  // The bar marks the insertion point. In "=1+ |*2" no reference precedes it, so the span is empty
  // at 3 and Z9 lands before the blank.
  const std::pair<std::string, std::string> cases[] = {
      {"=A1+|", "=A1+Z9"},   {"=1+$B$2..C3 |", "=1+Z9 "}, {"=@sum(A1)|", "=@sum(Z9)"},
      {"=AB|12*2", "=Z9*2"}, {"=1+ |*2", "=1+Z9 *2"},
  };
  for (auto [text, expected] : cases) {
    const std::size_t position = text.find('|');
    text.erase(position, 1);
    const text_span span = reference_span(text, position);
    EXPECT_EQ(text.replace(span.first, span.end - span.first, "Z9"), expected);
  }
}

TEST(SunKeyboard, TheKeypadTypesAndTwoAcceleratorsReachTheMenus) {
  constexpr Window pane_window = 1;
  constexpr Window main_window = 2;
  const auto remapped = [](unsigned code, unsigned state) {
    // Mod3 is set in each event, so the expected state also shows whether the remapping clears it:
    // 70 loses it, 17 keeps it.
    XKeyEvent event{};
    event.window = pane_window;
    event.keycode = code;
    event.state = state | Mod3Mask;
    sun_key_remap(event, main_window);
    return std::tuple<unsigned, unsigned, Window>{event.keycode, event.state, event.window};
  };
  using result = std::tuple<unsigned, unsigned, Window>;
  EXPECT_EQ(remapped(52, 0), result(48, 0, pane_window));
  EXPECT_EQ(remapped(132, ControlMask), result(48, ShiftMask, pane_window));
  EXPECT_EQ(remapped(70, ControlMask), result(70, ControlMask, main_window));
  EXPECT_EQ(remapped(17, ControlMask), result(17, ControlMask | Mod3Mask, pane_window));
}

}  // namespace
