/*
 * Finds the files that tests need and reads and writes them as raw bytes. The base folders are
 * fixed when the tests are built, and file errors are thrown, so a test stops at the missing file
 * and not at a later symptom. A scratch folder builds on the same read and write functions and
 * lives as long as its object.
 */
#include "support/test_files.h"

#include "support/foreign_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace norvu::test {

namespace fs = std::filesystem;

std::string source_path(std::string_view relative) {
  // An absolute argument would replace the base folder, as the path operator does.
  return fs::path{NORVU_SOURCE_DIR} / relative;
}

std::string program_path(std::string_view name) {
  return fs::path{NORVU_BIN_DIR} / name;
}

std::string fixture_path(const std::string& name) {
  return fs::path{NORVU_FIXTURE_DIR} / name;
}

// Each line must hold four fields parted by tabs, and a field may be empty: three tabs alone give
// four empty fields. A blank line has one field and throws.
std::vector<fixture_cell> fixture_cells(const std::string& name) {
  std::istringstream lines{read_file(fixture_path(name) + ".cells")};
  std::vector<fixture_cell> cells;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != line.npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    // No tab follows the last field, so the loop leaves it over.
    fields.push_back(line.substr(start));
    if (fields.size() != 4) throw std::runtime_error{"bad line in " + name + ".cells: " + line};
    cells.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return cells;
}

std::string read_file(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  if (!file) throw std::runtime_error{"cannot read " + path};
  std::ostringstream bytes;
  // An empty file makes this insertion set the fail state, yet the text is rightly empty, so the
  // stream is not checked.
  bytes << file.rdbuf();
  return bytes.str();
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream file{path, std::ios::binary};
  // Flushing here brings out errors, such as a full disk, that would go unnoticed when the stream
  // closes itself. Existing content is replaced.
  if (!(file << bytes).flush()) throw std::runtime_error{"cannot write " + path};
}

scratch_folder::scratch_folder() : path_{fs::temp_directory_path() / "norvu-test-XXXXXX"} {
  // The six X are replaced in place, so the member then holds the real, unique name.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error{"cannot make " + path_};
}

scratch_folder::~scratch_folder() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string scratch_folder::path(std::string_view name) const {
  return fs::path{path_} / name;
}

std::string scratch_folder::write(std::string_view name, std::string_view bytes) const {
  write_file(path(name), bytes);
  return path(name);
}

std::string scratch_folder::read(std::string_view name) const {
  return read_file(path(name));
}

std::vector<std::string> scratch_folder::names() const {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator{path_}) found.push_back(entry.path().filename());
  // A directory is listed in no fixed order; sorting lets tests compare whole lists.
  std::ranges::sort(found);
  return found;
}

}  // namespace norvu::test
