/*
 * Runs the copy commands on small sheets and compares the cells they leave with expected text. A
 * test fills cells with enter(), copies, and reads a block back through inputs() or shows(). Most
 * of them then call undo_perform(), either to prove that the old cells return or to give the next
 * table case the same starting sheet.
 */
#include "engine/edit/copy.h"

#include "engine/edit/commands.h"
#include "engine/edit/edit_fixture.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"

namespace norvu::test {
namespace {

using Copy = edit_fixture;

// One row repeats downwards and one column repeats across: A1..B1 onto D4..D6 gives a,b three
// times. A destination of the single cell D4 grows to the size of the source.
TEST_F(Copy, RepeatsACellARowOrAColumnAndPlacesABlock) {
  enter({{"A1", "a"}, {"B1", "b"}, {"A2", "c"}, {"B2", "d"}});
  const struct {
    const char *source, *destination, *result;
  } cases[] = {
      {"A1", "D4..F5", "a,a,a|a,a,a|,,"},     {"A1..B1", "D4..D6", "a,b,|a,b,|a,b,"},
      {"A1..A2", "D4..F4", "a,a,a|c,c,c|,,"}, {"A1..B2", "D4", "a,b,|c,d,|,,"},
      {"A1..B2", "E5..F6", ",,|,a,b|,c,d"},   {"A1..B1", "D4..E4", "a,b,|,,|,,"},
  };
  for (const auto& [source, destination, result] : cases) {
    EXPECT_TRUE(op_copy_formulas(sheet, range(source), range(destination)));
    EXPECT_EQ(inputs("D4..F6"), result) << source << " to " << destination;
    undo_perform(sheet);
  }
}

// The one-row source is 26 columns wide, so each of the three rows is written from A to Z. The
// empty B1 and Y1 erase B5 and Y6, while AA5 lies one column past Z and stays.
TEST_F(Copy, ClearsTheDestinationOfEmptySourceCellsAsFarAsTheSourceReaches) {
  enter({{"A1", "a"}, {"C1", "c"}, {"Z1", "z"}, {"B5", "old"}, {"Y6", "old"}, {"AA5", "kept"}});
  EXPECT_TRUE(op_copy_values(sheet, range("A1..Z1"), range("A4..A6")));
  EXPECT_EQ(inputs("A4..C6"), "a,,c|a,,c|a,,c");
  EXPECT_EQ(inputs("Y4..AA6"), ",z,|,z,kept|,z,");
}

TEST_F(Copy, ShiftsRelativeReferencesAndReplacesRelativeNames) {
  range_name_define(sheet, "near", range("D5"));
  range_name_define(sheet, "fixed", range("$D$5"));
  const struct {
    const char *formula, *destination, *result;
  } cases[] = {
      {"=B2+$C$1", "A3", "=B3+$C$1"},     {"=$B2+C$1", "E4", "=$B4+G$1"},
      {"=near+fixed", "A3", "=D6+fixed"}, {"=@SUM(B$3..B3)", "A1", "=@SUM(B2..B$3)"},
      {"=B1+1", "A1", "=??+1"},
  };
  for (const auto& [formula, destination, result] : cases) {
    enter("A2", formula);
    op_copy_formulas(sheet, range("A2"), range(destination));
    EXPECT_EQ(input(destination), result);
  }
}

TEST_F(Copy, OfValuesStoresConstantsAndNothingForErrors) {
  enter({{"A1", "=B9+2"}, {"A2", "a\\\\tb"}, {"A3", "=1/0"}, {"A4", "//r-"}, {"B9", "5"}});
  for (const char* cell : {"E1", "E2", "E3", "E4", "E5"}) enter(cell, "old");
  EXPECT_TRUE(op_copy_values(sheet, range("A1..A5"), range("E1")));
  EXPECT_EQ(inputs("E1..E5"), "=7|a\\\\tb|||");
  undo_perform(sheet);
  EXPECT_EQ(inputs("E1..E5"), "old|old|old|old|old");
}

// Copying goes cell by cell: A2 receives a before it is read as the source of A3, so a spreads to
// A4. Only two of the three rows fit from A32766 on.
TEST_F(Copy, ReadsAgainWhatItWroteAndStopsAtTheEdge) {
  enter({{"A1", "a"}, {"A2", "b"}, {"A3", "c"}});
  op_copy_formulas(sheet, range("A1..A3"), range("A32766"));
  EXPECT_EQ(inputs("A32766..A32767"), "a|b");
  op_copy_formulas(sheet, range("A1..A3"), range("A2..A4"));
  EXPECT_EQ(inputs("A1..A4"), "a|a|a|a");
  undo_perform(sheet);
  EXPECT_EQ(inputs("A1..A4"), "a|b|c|");
}

TEST_F(Copy, TakesOnlyTheAttributesThatTheOptionsSelect) {
  enter("A1", "1");
  cell_prop_set(sheet, range("A1"), attr_kind::format, {static_cast<int>(cell_format::fixed), 2});
  cell_prop_set(sheet, range("A1"), attr_kind::font_style, bold);
  cell_prop_set(sheet, range("B1..B2"), attr_kind::font_style, italic);
  sheet_set_copy_options(sheet, {.fonts = false});
  op_copy_formulas(sheet, range("A1"), range("B1"));
  // Each call replaces the whole set of options, so fonts are copied again here and B2 turns bold.
  sheet_set_copy_options(sheet, {.formats = false});
  op_copy_values(sheet, range("A1"), range("B2"));

  EXPECT_EQ(shows("B1..B2"), "1.00|1");
  EXPECT_EQ(cell_get_attributes(sheet, at("B1")).font_style, cell_font_style::italic);
  EXPECT_EQ(cell_get_attributes(sheet, at("B2")).font_style, cell_font_style::bold);
}

TEST_F(Copy, UndoErasesNothingThatWasNotWritten) {
  enter({{"A1", "a"}, {"B2", "b"}, {"D4", "x"}, {"E5", "y"}, {"F6", "z"}});
  const std::string before = dump();

  EXPECT_FALSE(op_copy_formulas(sheet, range("A1..B2"), range("D4..F6")));
  EXPECT_EQ(screen.dialogs.at(0), "ERROR: Copy - illegal combination of source/destination range ");
  undo_perform(sheet);
  EXPECT_EQ(dump(), before);

  // E5 would take its content from L11 or G7, both past the last used cell F6, so neither the copy
  // nor its undo may touch it.
  for (const char* source : {"K10..M12", "F6..H8"}) {
    op_copy_formulas(sheet, range(source), range("D4"));
    EXPECT_EQ(input("E5"), "y");
    undo_perform(sheet);
    EXPECT_EQ(dump(), before) << source;
  }
}

TEST_F(Copy, FillsAWholeColumnWithAChain) {
  enter({{"A1", "1"}, {"A2", "=A1+1"}});
  op_copy_formulas(sheet, range("A2"), range("A3..A32767"));
  EXPECT_EQ(shown("A32767"), "32767");
  enter("A1", "2");
  EXPECT_EQ(shown("A32767"), "32768");

  // The last formula falls off the sheet and the one from row 32766 takes its place, with the
  // value 32766+1.
  op_insert_lines(sheet, sheet_axis::row, 5, 1);
  EXPECT_EQ(shown("A32767"), "32767");
  undo_perform(sheet);
  EXPECT_EQ(input("A32767"), "=A32766+1");
  EXPECT_EQ(shown("A32767"), "32768");
}

}  // namespace
}  // namespace norvu::test
