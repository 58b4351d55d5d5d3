/*
 * Tests moving blocks and inserting or deleting lines, with all that has to follow the cells:
 * references, names, attribute ranges, line sizes, the print area and graph ranges. The usual
 * course is to take a dump(), run one command, check the shifted texts, undo, and compare with the
 * dump. Some tests change the sheet between the command and its undo, to see what the undo keeps.
 */
#include "engine/edit/move.h"

#include "engine/edit/commands.h"
#include "engine/edit/edit_fixture.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"

namespace norvu::test {
namespace {

using Move = edit_fixture;
using Lines = edit_fixture;

// Each corner of a range moves only if it lies in the moved block. In A1..B5 the corner A1 goes to
// C3 and B5 stays, which in order reads B3..C5. A reference to the overwritten C3 keeps its
// address and shows the new content.
TEST_F(Move, TakesReferencesAlongCornerByCorner) {
  enter({{"A1", "1"}, {"C3", "9"}, {"F1", "=A1"}, {"F2", "=@SUM(A1..B5)"}, {"F3", "=C3"}});
  cell_create_blank(sheet, at("D4"), {.font_style = cell_font_style::italic});
  enter("B2", "=$A$1+1");
  cell_prop_set(sheet, range("A1..B1"), attr_kind::font_style, bold);
  range_name_define(sheet, "moved", range("A1..B2"));
  range_name_define(sheet, "covered", range("C3..D3"));
  set_print_area("A1..B5");
  graph_range() = "A1..A2";
  const std::string before = dump();

  EXPECT_TRUE(op_move(sheet, range("A1..B2"), at("C3")));
  EXPECT_EQ(inputs("C3..D4"), "=1,|,=$C$3+1");
  EXPECT_EQ(inputs("F1..F3"), "=C3|=@SUM(B3..C5)|=C3");
  EXPECT_EQ(shown("F3"), "1");
  EXPECT_EQ(styled_ranges(), "C3..D3");
  EXPECT_EQ(name_range("moved"), "C3..D4");
  EXPECT_EQ(sheet_get_print_options(sheet).print_area, "B3..C5");
  EXPECT_EQ(graph_range(), "C3..C4");

  undo_perform(sheet);
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(shows("F1..F3"), "1|3|9");
}

// K20 has no cell to bring, so A1 keeps its 7 and the name alone arrives there. Undo must send
// back only the name, not the 7.
TEST_F(Move, FromOutsideTheUsedAreaMovesNamesButNoCell) {
  range_name_define(sheet, "spot", range("K20"));
  enter({{"A1", "7"}, {"B1", "=spot"}});
  EXPECT_EQ(shown("B1"), "0");
  op_move(sheet, range("K20"), at("A1"));
  EXPECT_EQ(shows("A1..B1"), "7,7");
  undo_perform(sheet);
  EXPECT_EQ(shows("A1..B1"), "7,0");
  EXPECT_EQ(input("K20"), "");
}

TEST_F(Move, OfCellsOnlyLeavesReferencesAndNames) {
  enter({{"A2", "7"}, {"B1", "=A2"}});
  range_name_define(sheet, "spot", range("A2"));
  range_move(sheet, range("A2..A3"), at("A1"), move_scope::cells_only);
  EXPECT_EQ(inputs("A1..B2"), "=7,=A2|,");
  EXPECT_EQ(name_range("spot"), "A2");
}

// References before row 5 stay and those from it on shift by two. A range across the insertion
// stretches, from A3..A6 to A3..A8.
TEST_F(Lines, InsertShiftsWhatLiesBeyondAndUndoTakesItBack) {
  enter({{"A10", "4"}, {"B1", "=A10+A3"}});
  cell_prop_set(sheet, range("A3..A6"), attr_kind::font_style, bold);
  row_set_height(sheet, 6, 300);
  const std::string before = dump();

  EXPECT_TRUE(op_insert_lines(sheet, sheet_axis::row, 5, 2));
  EXPECT_EQ(input("B1"), "=A12+A3");
  EXPECT_EQ(styled_ranges(), "A3..A8");
  EXPECT_EQ(row_get_height(sheet, 8), 300);
  EXPECT_EQ(screen.undo_label, "Undo Row Insert");
  EXPECT_TRUE(screen.undo_sensitive);

  // The second round finds no record left and must change nothing.
  for (int times = 0; times < 2; ++times) {
    undo_perform(sheet);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(screen.undo_label, "Undo        ");
    EXPECT_FALSE(screen.undo_sensitive);
  }
}

// Columns C and D go, and E moves into the place of C. A reference to C1 keeps its address, so A2
// and A3 both show the former E1.
TEST_F(Lines, DeleteLeavesReferencesIntoTheGapAndUndoRefillsIt) {
  enter({{"C1", "3"}, {"D1", "4"}, {"E1", "5"}, {"A2", "=C1"}, {"A3", "=E1"}});
  col_set_width(sheet, 3, 700);
  line_set_page_break(sheet, sheet_axis::column, 2, true);
  cell_prop_set(sheet, range("C5..D5"), attr_kind::font_style, bold);
  range_name_define(sheet, "gap", range("C1..E1"));
  graph_range() = "D1..D9";
  const std::string before = dump();

  EXPECT_TRUE(op_delete_lines(sheet, sheet_axis::column, 2, 2));
  EXPECT_EQ(inputs("A2..A3"), "=C1|=C1");
  EXPECT_EQ(shows("A2..A3"), "5|5");
  EXPECT_EQ(styled_ranges(), "");
  EXPECT_TRUE(line_sizes(sheet, sheet_axis::column).empty());

  undo_perform(sheet);
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(shows("A2..A3"), "3|5");
}

TEST_F(Lines, AReferencePushedOffTheSheetTurnsIntoAnError) {
  enter({{"B2", "5"}, {"A1", "=@SUM(B1..B32767)"}, {"C32767", "=B2"}});
  EXPECT_EQ(shown("A1"), "5");
  op_insert_lines(sheet, sheet_axis::row, 2, 1);
  // The backslash keeps the two question marks and the parenthesis from being read as a trigraph,
  // which older C++ standards replace with a bracket.
  EXPECT_EQ(input("A1"), "=@SUM(?\?)");
  EXPECT_TRUE(cell_get_value(sheet, at("A1")).is_error());
  EXPECT_EQ(input("C32767"), "");

  undo_perform(sheet);
  EXPECT_EQ(shown("A1"), "5");
  EXPECT_EQ(input("C32767"), "=B2");
}

// Only the columns from the first one to the edge can be affected, however large the count.
// Starting at B this loses b and z; starting at the last column it loses z alone.
TEST_F(Lines, ACountIsCutAtTheEdge) {
  enter({{"A1", "a"}, {"B1", "b"}, {"FAN1", "z"}});
  const std::string before = dump();
  for (const auto command : {op_insert_lines, op_delete_lines}) {
    for (const int first : {1, max_col}) {
      EXPECT_TRUE(command(sheet, sheet_axis::column, first, 4096));
      EXPECT_EQ(inputs("A1..B1") + input("FAN1"), first == 1 ? "a," : "a,b");
      undo_perform(sheet);
      EXPECT_EQ(dump(), before);
    }
  }
}

// Undo shifts the present state back by two rows instead of restoring an old copy. What was set
// after the insert therefore survives: the height given to row 12 ends at row 10, and the name
// moved to B1 stays because it lies above the insertion.
TEST_F(Lines, UndoKeepsWhatWasSetSinceWithItsCells) {
  enter("A10", "4");
  range_name_define(sheet, "redefined", range("A10"));
  cell_prop_set(sheet, range("A10"), attr_kind::font_style, bold);
  cell_prop_set(sheet, range("A10"), attr_kind::underline, {2});
  op_insert_lines(sheet, sheet_axis::row, 5, 2);

  cell_prop_set(sheet, range("B12..B13"), attr_kind::font_style, italic);
  cell_prop_clear_list(sheet, attr_kind::underline);
  row_set_height(sheet, 12, 300);
  range_name_define(sheet, "redefined", range("B1"));
  range_name_define(sheet, "added", range("A12"));
  graph_range() = "A12..A13";
  // Set without a command, so that the record of the insert is still the one to be undone.
  cell_set_formula(sheet, at("C1"), "=A12");
  undo_perform(sheet);

  EXPECT_EQ(styled_ranges(), "B10..B11 A10");
  EXPECT_TRUE(attr_list_nodes(sheet, attr_kind::underline).empty());
  EXPECT_EQ(row_get_height(sheet, 10), 300);
  EXPECT_EQ(name_range("redefined"), "B1");
  EXPECT_EQ(name_range("added"), "A10");
  EXPECT_EQ(graph_range(), "A10..A11");
  EXPECT_EQ(input("C1"), "=A10");
}

TEST_F(Lines, AHostsShiftDropsOnlyAnUndoRecordThatItDisturbs) {
  enter({{"A9", "other"}, {"A5", "typed"}});
  sheet_insert_lines(sheet, sheet_axis::row, 8, 1);
  EXPECT_EQ(undo_get_kind(sheet), undo_kind::edit);
  // The record belongs to the entry in A5. The insert at row 8 left that cell alone, but this
  // deletes it and brings other into its place, where undoing the entry would overwrite it.
  sheet_delete_lines(sheet, sheet_axis::row, 1, 5);
  EXPECT_EQ(undo_get_kind(sheet), undo_kind::none);
  EXPECT_EQ(input("A5"), "other");
}

}  // namespace
}  // namespace norvu::test
