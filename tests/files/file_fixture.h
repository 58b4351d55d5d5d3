#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "files/file_type.h"
#include "files/ports/file_window_port.h"
#include "support/sheet_fixture.h"
#include "support/test_files.h"

namespace norvu::test {

/// A window that keeps what it is given, and starts without panes.
class recording_window : public file_window_port {
 public:
  recording_window() { connect(); }

  std::optional<saved_pane> get_pane(sheet_id, int index) override;
  void set_pane(sheet_id, int index, const saved_pane& pane) override { panes[index] = pane; }
  void allocate_color(int index) override { colors.insert(index); }

  std::map<int, saved_pane> panes;
  std::set<int> colors;
};

/// A sheet, and a folder for its files.
class file_fixture : public sheet_fixture {
 protected:
  /// Puts a new, empty sheet in the place of the present one.
  void new_sheet();

  /// Reads the file into a new sheet once its content proves to be of the type.
  bool open_as(const std::string& path, file_type type);

  /// Stores a label exactly as given.
  void label(std::string_view cell, std::string_view text);

  /// A label's own text; "<none>" where there is no cell, "<no text>" for other cells.
  std::string text(std::string_view cell);

  /// The error dialogs since the last call, a line each.
  std::string reports();

  scratch_folder folder;
  recording_window window;
};

/// For `EXPECT_TRUE`: says what was searched when the part is missing.
::testing::AssertionResult holds(std::string_view text, std::string_view part);

/// Runs a shell command; on failure tells what it printed.
::testing::AssertionResult runs(const std::string& command, std::string* output = nullptr);

}  // namespace norvu::test
