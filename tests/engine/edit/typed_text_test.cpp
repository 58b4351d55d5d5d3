/*
 * Stores each text in A1 twice, once by the edit line's prefixes and once by a host's, and
 * compares input and justification with a table.
 */
#include "engine/edit/typed_text.h"

#include <utility>

#include "engine/edit/edit_fixture.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"

using namespace norvu;

namespace norvu::test {
namespace {

using TypedText = edit_fixture;

struct stored {
  const char* input;
  // Cases that name no justification thus expect the sheet's default.
  cell_justification justification = cell_justification::sheet_default;
};

// The edit line and a host read the same texts by different prefixes.
TEST_F(TypedText, EachPathKeepsItsOwnPrefixes) {
  using enum cell_justification;
  // The two paths differ both ways: //g3x is a label to the edit line but //g3 to a host, while
  // //g+3 is //g3 to the edit line but a label to a host.
  const struct {
    const char* typed;
    stored by_edit_line, by_host;
  } cases[] = {
      {"plain", {"plain"}, {"plain"}},
      {"'=1", {"'=1"}, {"'=1", left}},
      {"\"x", {"\"x"}, {"x", right}},
      {"^x", {"^x"}, {"x", centre}},
      {"//r-", {"//r-"}, {"'//r-"}},
      {"//r", {"'//r"}, {"'//r"}},
      {"//r123456789", {"'//r123456789"}, {"'//r123456789"}},
      {R"(\-)", {"-"}, {"//r-"}},
      {"//g3", {"//g3"}, {"//g3"}},
      {"//g0", {"'//g0"}, {"//g0"}},
      {"//g101", {"'//g101"}, {"//g101"}},
      {"//g3x", {"'//g3x"}, {"//g3"}},
      {"//g+3", {"//g3"}, {"'//g+3"}},
  };
  for (const auto& [typed, by_edit_line, by_host] : cases) {
    for (const auto& [prefixes, expected] :
         {std::pair{&edit_line_prefixes, by_edit_line}, std::pair{&host_prefixes, by_host}}) {
      const bool from_host = prefixes == &host_prefixes;
      // The form must go with the prefix table: final texts from a host, typed ones from the edit
      // line.
      const text_form form = from_host ? text_form::final : text_form::typed;
      cell_set_typed_text(sheet, at("A1"), typed, form, *prefixes);
      EXPECT_EQ(input("A1"), expected.input) << typed << (from_host ? " from a host" : "");
      EXPECT_EQ(cell_get_attributes(sheet, at("A1")).justification, expected.justification)
          << typed << (from_host ? " from a host" : "");
      // Clears the cell so that a justification, such as right from "x, cannot carry over to the
      // next case.
      cell_remove(sheet, at("A1"));
    }
  }
}

}  // namespace
}  // namespace norvu::test
