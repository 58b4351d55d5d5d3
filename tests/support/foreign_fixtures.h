#pragma once

// The worksheets of other formats that tests/fixtures/foreign_files.py writes into the build tree,
// and what each of their cells shows a user.

#include <ostream>
#include <string>
#include <vector>

namespace norvu::test {

struct fixture_cell {
  std::string address;  ///< "C12"
  std::string kind;     ///< "number", "label" or "formula"
  std::string input;    ///< as the edit line shows it
  /// A number, a string in double quotes, or empty where the value is not checked.
  std::string value;
};

struct foreign_fixture {
  std::string name;  ///< "functions.xls"
  std::string extension;
};

inline void PrintTo(const foreign_fixture& fixture, std::ostream* out) {
  *out << fixture.name;
}

/// One file of each format that the program reads.
inline const std::vector<foreign_fixture>& foreign_fixtures() {
  static const std::vector<foreign_fixture> all = {{"functions.wks", "wks"},
                                                   {"functions.wk1", "wk1"},
                                                   {"functions.wk3", "wk3"},
                                                   {"functions.xls", "xls"}};
  return all;
}

/// The path of a generated file.
std::string fixture_path(const std::string& name);

/// What the file beside the fixture says of its cells.
std::vector<fixture_cell> fixture_cells(const std::string& name);

}  // namespace norvu::test
