// Files of the other formats, made by our own script, open with every cell as the user expects:
// one formula for each function and operator that the format can hold.

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>

#include "engine/sheet/cell.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sizes.h"
#include "file_fixture.h"
#include "samples.h"
#include "support/foreign_fixtures.h"

using namespace norvu;

namespace {

// The parameter names one fixture file and its extension, so each test below runs once per foreign
// format.
class ForeignFiles : public test::file_fixture,
                     public testing::WithParamInterface<test::foreign_fixture> {
 protected:
  /// Compares the cell with what the fixture says of it; empty when they agree.
  std::string differences(const test::fixture_cell& wanted) {
    // A cell record without content counts as missing too, so a cell that lost its content is not
    // taken for a match.
    const cell_rec* const found = cell_lookup(sheet, test::at(wanted.address));
    if (found == nullptr || !found->has_content()) return "no cell";
    std::string wrong;
    // A constant formula is a kind of its own here, but the fixture calls it a formula as well.
    const bool formula =
        found->kind == cell_kind::formula || found->kind == cell_kind::constant_formula;
    if (formula != (wanted.kind == "formula")) wrong += " not a " + wanted.kind + ";";
    const std::string shown_input =
        wanted.kind == "label" ? text(wanted.address) : input(wanted.address);
    if (shown_input != wanted.input) wrong += " input " + shown_input + ";";

    const cell_value& value = cell_get_value(sheet, test::at(wanted.address));
    // A wanted value in quotes is text and is compared without them; any other is a number, and an
    // empty one leaves the value unchecked.
    if (wanted.value.starts_with('"')) {
      const std::string text = wanted.value.substr(1, wanted.value.size() - 2);
      if (!value.has_text() || value.text() != text) wrong += " shows " + shown(wanted.address);
    } else if (!wanted.value.empty()) {
      double number = 0;
      std::from_chars(wanted.value.data(), wanted.value.data() + wanted.value.size(), number);
      // The tolerance is relative: a wanted 2000 allows 2e-9, while a wanted 0 must be met
      // exactly.
      if (!value.is_number() || std::abs(value.number() - number) > 1e-12 * std::abs(number)) {
        wrong += " shows " + shown(wanted.address);
      }
    }
    return wrong;
  }
};

TEST_P(ForeignFiles, OpenCutShortOrChanged) {
  const std::string bytes = test::read_file(test::fixture_path(GetParam().name));
  const std::string name = "damaged." + GetParam().extension;
  // The added 1 keeps this argument above zero for files under 97 bytes; a file of 1000 bytes
  // gives 11.
  test::for_each_damaged(bytes, bytes.size() / 97 + 1, [&](const std::string& damaged) {
    open_as(folder.write(name, damaged), *file_type_by_extension(name));
  });
  // No result is compared, since a damaged file may open or fail; the call only takes away the
  // dialogs that piled up.
  reports();
}

using Wk3Companion = test::file_fixture;

TEST_P(ForeignFiles, OpenWithEveryCellAsWritten) {
  const std::string path = test::fixture_path(GetParam().name);
  EXPECT_TRUE(open_as(path, *file_type_by_extension(path))) << screen.message_line;
  EXPECT_EQ(reports(), "");
  // The differences are gathered into one string, so that a single failure lists all the wrong
  // cells.
  std::string wrong;
  for (const test::fixture_cell& cell : test::fixture_cells(GetParam().name)) {
    if (const std::string found = differences(cell); !found.empty()) {
      wrong += cell.address + " " + cell.input + ":" + found + "\n";
    }
  }
  EXPECT_TRUE(wrong.empty()) << "cells unlike the file's description:\n" << wrong;
  // Column F is 20 characters wide in every file.
  EXPECT_EQ(col_get_width(sheet, 5), 2000);
}

TEST_F(Wk3Companion, GivesTheCellsColoursAndTheRowsHeights) {
  ASSERT_TRUE(open_as(test::fixture_path("functions.wk3"), file_type::wk3));
  EXPECT_EQ(cell_get_attributes(sheet, test::at("A1")).colors.foreground, 6);
  EXPECT_EQ(cell_get_attributes(sheet, test::at("A1")).colors.background, 4);
  // Rows count from 1 and columns from 0, so this is the top row.
  EXPECT_EQ(row_get_height(sheet, 1), 200);
}

// The extension becomes the end of the test's name, so no two fixtures may share one.
INSTANTIATE_TEST_SUITE_P(Formats, ForeignFiles, testing::ValuesIn(test::foreign_fixtures()),
                         [](const auto& info) { return info.param.extension; });

}  // namespace
