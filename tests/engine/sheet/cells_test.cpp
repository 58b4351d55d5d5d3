/*
 * Checks how cells are stored, classified, walked and removed, and how column sizes and range
 * names follow changes to the sheet. Stores go through the public cell functions, and the results
 * are read back as values, as walks over the cell pools or from the grid's own bookkeeping. A long
 * random test keeps a plain map beside the sheet and compares the two after every step. Several
 * tests depend on the order of storage or of edits, so their steps cannot be rearranged freely.
 */
#include "engine/sheet/cells.h"

#include <algorithm>
#include <map>
#include <random>

#include "engine/sheet/cell_walk.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

class Cells : public test::sheet_fixture {
 protected:
  // An empty sheet has no used range; the default packed_range then stands in for it and is
  // written as an empty text.
  std::string used() { return range_to_text(sheet_get_used_range(sheet).value_or(packed_range{})); }

  std::vector<int> stored_rows() {
    std::vector<int> rows;
    for (const cell_rec& cell : cell_iter_pool(sheet, pool_mask::constants)) {
      rows.push_back(cell.row);
    }
    return rows;
  }
};

TEST_F(Cells, TheSheetTableHandsOutTheLowestFreeId) {
  std::vector<sheet_id> others;
  for (sheet_id id{}; (id = sheet_create()) != sheet_id::none;) others.push_back(id);
  // The fixture already holds one sheet, hence one less than max_sheets. After others[3] is
  // destroyed its id is the only free one, so the next sheet must get it.
  EXPECT_EQ(others.size(), max_sheets - 1);
  sheet_destroy(others[3]);
  EXPECT_EQ(sheet_create(), others[3]);
  for (const sheet_id id : others) sheet_destroy(id);
}

// Only a bare decimal literal is a number. A sign, a hex form, a constraint or a comment makes it
// a constant formula, while a cell reference or a function call, even @PI, makes it a full
// formula.
TEST_F(Cells, AFormulaIsClassedByWhatCanChangeIt) {
  const std::pair<const char*, cell_kind> cases[] = {{"=42", cell_kind::number},
                                                     {"=0x2A", cell_kind::constant_formula},
                                                     {"=-5", cell_kind::constant_formula},
                                                     {"=1;#>0", cell_kind::constant_formula},
                                                     {"=42//why", cell_kind::constant_formula},
                                                     {"=A1", cell_kind::formula},
                                                     {"=@PI", cell_kind::formula},
                                                     {"=#{0,-1}+1", cell_kind::formula}};
  for (const auto& [text, kind] : cases) {
    ASSERT_TRUE(cell_set_formula(sheet, at("B2"), text));
    EXPECT_EQ(cell_lookup(sheet, at("B2"))->kind, kind) << text;
  }
}

TEST_F(Cells, ARefusedStoreChangesNothing) {
  enter("A1", "keep");
  // Cleared after the valid store, so that a refused one which still marks the sheet as modified
  // is caught.
  sheet_set_modified(sheet, false);
  EXPECT_FALSE(cell_set_formula(sheet, at("A1"), "=1+"));
  EXPECT_FALSE(cell_set_number(sheet, {0, 0}, 1));
  EXPECT_FALSE(cell_set_text(sheet, {1, max_col + 1}, "x", text_form::typed));
  EXPECT_EQ(shown("A1"), "keep");
  EXPECT_FALSE(sheet_is_modified(sheet));
}

TEST_F(Cells, LabelsAreDecodedOnceAndCut) {
  // Decoding turns \t into a tab and the double backslash into a single one. A second pass would
  // take that backslash and the n after it for a line break.
  cell_set_text(sheet, at("A1"), R"(a\tb\\n)", text_form::typed);
  EXPECT_EQ(cell_get_value(sheet, at("A1")).text(), "a\tb\\n");

  for (const std::size_t length : {8, 9, 600}) {
    cell_set_text(sheet, at("A1"), std::string(length, '\\'), text_form::final);
    EXPECT_EQ(cell_get_value(sheet, at("A1")).text(),
              std::string(std::min(length, max_text_length), '\\'));
  }
}

TEST_F(Cells, TheUsedRangeFollowsItsOutermostCells) {
  enter({{"B2", "1"}, {"D5", "1"}, {"C900", "1"}});
  EXPECT_EQ(used(), "B2..D900");
  cell_remove(sheet, at("B2"));
  EXPECT_EQ(used(), "C5..D900");
  cell_remove(sheet, at("C900"));
  EXPECT_EQ(used(), "D5..D5");
  cell_remove(sheet, at("D5"));
  EXPECT_EQ(used(), "");
}

// Blocks hold 32 cells: rows 1 to 32 and 33 to 64 fill two of them, and the third, with 65 and 66,
// still has room and comes first.
TEST_F(Cells, StorageOrderPutsTheBlockWithRoomFirst) {
  for (int row = 1; row <= 66; ++row) cell_set_number(sheet, {row, 0}, row);
  std::vector<int> rows = stored_rows();
  EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 4), (std::vector{65, 66, 1, 2}));

  {
    // While the lock is held, the block that loses rows 40 and 41 does not move to the front, so a
    // walk in progress keeps its order.
    const cell_pools_lock lock{sheet};
    cell_remove(sheet, {40, 0});
    cell_remove(sheet, {41, 0});
    EXPECT_EQ(stored_rows().front(), 65);
  }
  cell_set_number(sheet, {100, 0}, 0);
  rows = stored_rows();
  EXPECT_EQ(rows[0], 33);
  // Rows 33 to 39 take places 0 to 6, and the new cell fills the slot that row 40 left, at place
  // 7.
  EXPECT_EQ(rows[7], 100);
}

TEST_F(Cells, WalksAgreeWithAModelUnderRandomChanges) {
  std::mt19937 random{7};
  const auto any_address = [&] { return cell_address{int(random() % 300) + 1, int(random() % 5)}; };
  // Sorted by column and then by row, the same order in which a range walk must return cells, so
  // the two lists compare directly.
  std::map<std::pair<int, int>, bool> is_formula;  // by column and row

  for (int step = 0; step < 3000; ++step) {
    std::optional<cell_pools_lock> lock;
    // Every third step holds the lock to its end, so the walk and the counts are also checked
    // before the pools are released.
    if (step % 3 == 0) lock.emplace(sheet);
    const cell_address where = any_address();
    if (random() % 2 == 0) {
      cell_remove(sheet, where);
      is_formula.erase({where.col, where.row});
    } else {
      const bool formula = is_formula[{where.col, where.row}] = random() % 2 == 0;
      // Z1 lies outside the five columns in use, so the formulas never refer to a cell the test
      // changes.
      cell_set_formula(sheet, where, formula ? "=Z1" : "=1");
    }

    const packed_range block = range_make(any_address(), any_address());
    const pool_mask pools = step % 2 == 0 ? pool_mask::formulas : pool_mask::contents;
    std::vector<std::pair<int, int>> expected;
    for (const auto& [key, formula] : is_formula) {
      const bool wanted = formula || pools != pool_mask::formulas;
      if (wanted && block.contains(cell_address{key.second, key.first})) expected.push_back(key);
    }
    std::vector<std::pair<int, int>> walked;
    for (const cell_rec& cell : cell_iter_range(sheet, block, pools)) {
      walked.emplace_back(int{cell.col}, int{cell.row});
    }
    ASSERT_EQ(walked, expected);
    ASSERT_EQ(cell_pool_count(sheet, pool_mask::all), is_formula.size());

    // A column's formulas are known to lie between its topmost and its lowest one, exactly.
    const cell_grid& grid = sheet_grid(sheet);
    for (int col = 0; col < 5; ++col) {
      std::vector<int> rows;
      for (const auto& [key, formula] : is_formula) {
        if (formula && key.first == col) rows.push_back(key.second);
      }
      if (rows.empty()) {
        ASSERT_FALSE(grid.has_formulas_in(col, 1, max_row));
        continue;
      }
      const auto [top, bottom] = std::ranges::minmax(rows);
      ASSERT_TRUE(grid.has_formulas_in(col, top, top));
      ASSERT_TRUE(grid.has_formulas_in(col, bottom, bottom));
      // With the topmost formula in row 1 this asks about rows 1 to 0, an empty span that must
      // report none.
      ASSERT_FALSE(grid.has_formulas_in(col, 1, top - 1));
      ASSERT_FALSE(grid.has_formulas_in(col, bottom + 1, max_row));
    }
  }
}

// A stamp marks a moment in one column. The entry in B1 does not count for column 0, and A5 was
// stored before the first stamp, so row 7 is the topmost change since then. Without any change the
// answer is max_row + 1.
TEST_F(Cells, AStampTellsTheTopmostChangeOfAColumn) {
  cell_grid& grid = sheet_grid(sheet);
  enter("A5", "1");
  const change_stamp before = grid.stamp(0);
  enter({{"B1", "1"}, {"A9", "1"}, {"A7", "1"}});
  const change_stamp between = grid.stamp(0);
  EXPECT_EQ(grid.first_changed_row(0, between), max_row + 1);
  cell_remove(sheet, at("A9"));
  EXPECT_EQ(grid.first_changed_row(0, before), 7);
  EXPECT_EQ(grid.first_changed_row(0, between), 9);
}

TEST_F(Cells, SizesAndBreaksFollowInsertionsAndDeletions) {
  constexpr sheet_axis columns = sheet_axis::column;
  col_set_width(sheet, 1, 100);
  col_set_width(sheet, 3, 300);
  col_set_width(sheet, max_col, 900);
  line_set_page_break(sheet, columns, 3, true);
  // Going back to the default size must not lose the page break: the node stays, with -1 for its
  // size.
  col_set_width(sheet, 3, default_line_size);
  EXPECT_EQ(col_get_width(sheet, 3), sheet_get_default_size(sheet, columns));

  // Two columns inserted at 2 move the break from 3 to 5 and push the last column's width off the
  // sheet. Deleting three from 0 then drops column 1 and brings the break to 2.
  line_sizes_shift(sheet, columns, 2, 2);
  EXPECT_EQ(line_sizes(sheet, columns), (std::vector<size_node>{{1, 100}, {5, -1, true}}));
  line_sizes_delete(sheet, columns, 0, 3);
  EXPECT_EQ(line_sizes(sheet, columns), (std::vector<size_node>{{2, -1, true}}));
}

TEST_F(Cells, FormulasFollowANameUntilItIsDeleted) {
  EXPECT_FALSE(range_name_define(sheet, "1st", range("A1")));
  ASSERT_TRUE(range_name_define(sheet, "Totals", range("A1")));
  enter("C1", "=Totals+1");
  ASSERT_TRUE(range_name_define(sheet, "Totals", range("$A$2")));
  EXPECT_EQ(range_names(sheet).size(), 1);
  EXPECT_EQ(range_name_lookup(sheet, "totals"), nullptr);

  enter("A2", "5");
  EXPECT_EQ(shown("C1"), "6");
  ASSERT_TRUE(range_name_delete(sheet, "Totals"));
  // Deleting the name writes its range into the formula, with the dollars it was defined with.
  EXPECT_EQ(input("C1"), "=$A$2+1");
}

TEST_F(Cells, ANameMovesCornerByCornerAndStaysOnTheSheet) {
  const auto moved = [](const char* name, cell_offset by) {
    return range_to_text(range_move_corners(range(name), range("A1..B2"), by));
  };
  EXPECT_EQ(moved("A1..B2", {3, 0}), "A4..B5");
  // Only A1 lies in the moved block and goes to A4. C3 stays, and the corners A4 and C3 are put in
  // order as A3..C4.
  EXPECT_EQ(moved("A1..C3", {3, 0}), "A3..C4");
  // B2 would land on row 32768 and is held at the last row.
  EXPECT_EQ(moved("A1..B2", {max_row - 1, 0}), "A32767..B32767");
}

}  // namespace
