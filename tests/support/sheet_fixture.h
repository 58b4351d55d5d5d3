#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::test {

/// "B2" as an address, and "B2..C9" as a range; both throw for a bad text.
cell_address at(std::string_view name);
packed_range range(std::string_view text);

/// What the user would have been told.
struct screen_log {
  std::string message_line;
  /// The lines of the error dialog, oldest first.
  std::vector<std::string> dialogs;
  std::string undo_label;
  bool undo_sensitive = false;
  int bells = 0;
  /// What the window painted, in order: "B1" for a cell, "A1..C3" for a range, "all" for the
  /// whole view. Nothing is painted while painting is suppressed.
  std::vector<std::string> paints;
  /// The cells that the window shows; none unless a test sets them.
  std::vector<packed_range> shown;
};

/// A new sheet behind a stand-in window of fixed pitch: a character is 100 units wide, so that a
/// default column holds twelve. The window shows the cells of `screen.shown`, none at first.
class sheet_fixture : public ::testing::Test {
 protected:
  sheet_fixture();
  ~sheet_fixture() override;

  /// Types into a cell as a user does, and ends the key as the window does; a leading digit or sign
  /// starts a formula. A text that does not parse fails the test.
  void enter(std::string_view cell, std::string_view text);
  void enter(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);

  /// The texts of the grid and of the edit line.
  std::string shown(std::string_view cell);
  std::string input(std::string_view cell);

  /// The cell's number; anything else fails the test.
  double number(std::string_view cell);

  /// Types the formula into a cell far from the others and gives what that shows.
  std::string evaluate(std::string_view formula);

  sheet_id sheet;
  screen_log screen;

 private:
  class window;
  std::unique_ptr<window> window_;
};

}  // namespace norvu::test
