/*
 * Gives file tests a sheet that can be thrown away and remade, and returns cell texts, messages
 * and the output of commands as strings to compare. Opening a file always begins with a new sheet,
 * so nothing of the previous one remains.
 */
#include "file_fixture.h"

#include <cstdlib>

#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"

namespace norvu::test {

std::optional<saved_pane> recording_window::get_pane(sheet_id, int index) {
  return panes.contains(index) ? std::optional{panes.at(index)} : std::nullopt;
}

void file_fixture::new_sheet() {
  sheet_destroy(sheet);
  sheet = sheet_create();
  window.panes.clear();
}

bool file_fixture::open_as(const std::string& path, file_type type) {
  new_sheet();
  // Reading starts only if the type check passes.
  return file_check_type(sheet, path, type) && file_read_sheet(sheet, path, type);
}

void file_fixture::label(std::string_view cell, std::string_view text) {
  cell_set_text(sheet, at(cell), text, text_form::final);
}

std::string file_fixture::text(std::string_view cell) {
  const cell_rec* const found = cell_lookup(sheet, at(cell));
  // An absent or empty cell is told apart from one whose value is not a text, so a failed
  // comparison shows which it was.
  if (found == nullptr || !found->has_content()) return "<none>";
  const cell_value& value = cell_get_value(sheet, at(cell));
  return std::string{value.has_text() ? value.text() : "<no text>"};
}

std::string file_fixture::reports() {
  std::string lines;
  // The exchange empties the list, so a second call returns only newer lines.
  for (const std::string& line : std::exchange(screen.dialogs, {})) lines += line + '\n';
  return lines;
}

::testing::AssertionResult holds(std::string_view text, std::string_view part) {
  if (text.find(part) != text.npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text.substr(0, 4000);
}

::testing::AssertionResult runs(const std::string& command, std::string* output) {
  const scratch_folder folder;
  // The parentheses make the redirection cover a command of several parts, errors included.
  const int status = std::system(("(" + command + ") >" + folder.path("out") + " 2>&1").c_str());
  if (output != nullptr) *output = folder.read("out");
  if (status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << command << " failed:\n" << folder.read("out");
}

}  // namespace norvu::test
