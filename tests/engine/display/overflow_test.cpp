/*
 * Checks how content too wide or too tall for its cell spreads over free neighbours, which then
 * become aliases of the owner. The span is worked out again after edits, undo, new widths,
 * justification and page breaks, and the tests read it after a refresh. A connected view can
 * replace the measuring with a fixed extent and count how often it is asked.
 */
#include "engine/display/overflow.h"

#include "engine/edit/flush.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/view_port.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

/// Fills two default columns and part of a third.
const std::string long_label(30, 'x');

/// Gives every cell the same extent, and counts the work asked of it.
struct measuring_view : view_port {
  // Connects itself, so declaring a view is enough to have it used in the tests below.
  explicit measuring_view(overflow_extent reach) : extent{reach} { connect(); }

  overflow_extent cell_overflow_extent(sheet_id, cell_rec&) override {
    ++measured;
    return extent;
  }
  void repaint_all(sheet_id) override { ++full_repaints; }

  overflow_extent extent;
  int measured = 0;
  int full_repaints = 0;
};

class Overflow : public test::sheet_fixture {
 protected:
  cell_rec& cell(std::string_view name) { return *cell_lookup(sheet, at(name)); }

  // Refreshes first, so that changes whose layout is still pending show in the result.
  std::string span(std::string_view owner) {
    span_refresh(sheet);
    return range_to_text(span_get_range(sheet, cell(owner)));
  }

  void justify(std::string_view cells, cell_justification justification) {
    cell_prop_set(sheet, range(cells), attr_kind::justification, {static_cast<int>(justification)});
  }

  int aliases() { return cell_pool_count(sheet, pool_mask::aliases); }
};

TEST_F(Overflow, TypingCutsALabelAndUndoSpreadsItAgain) {
  enter("A1", long_label);
  EXPECT_EQ(input("B1"), "(overflow from cell A1)");
  EXPECT_TRUE(span_contains(sheet, cell("A1"), at("C1")));
  // An alias answers for the whole span, its owner included.
  EXPECT_TRUE(span_contains(sheet, cell("C1"), at("A1")));
  EXPECT_FALSE(span_contains(sheet, cell("A1"), at("D1")));

  enter("C1", "1");
  EXPECT_EQ(span("A1"), "A1..B1");
  undo_perform(sheet);
  EXPECT_EQ(span("A1"), "A1..C1");
}

TEST_F(Overflow, FollowsTheJustificationUpToTheEdges) {
  justify("B1", cell_justification::right);
  justify("C2", cell_justification::centre);
  // FAN is the last column, so the label in FAM3 has a single neighbour to take, just as B1, which
  // grows to the left, can reach no further than A1.
  enter({{"B1", long_label}, {"C2", long_label}, {"FAM3", long_label}});
  EXPECT_EQ(span("B1"), "A1..B1");
  EXPECT_EQ(span("C2"), "B2..D2");
  EXPECT_EQ(span("FAM3"), "FAM3..FAN3");
}

TEST_F(Overflow, CoversBlanksAndStopsAtPageBreaks) {
  // A blank that carries a style still counts as free, so the span of A1 runs across it.
  cell_create_blank(sheet, at("B1"), {.font_style = cell_font_style::bold});
  justify("D2", cell_justification::right);
  enter({{"A1", long_label}, {"D2", long_label}});
  EXPECT_EQ(span("A1") + ' ' + span("D2"), "A1..C1 B2..D2");
  // The break lies between B and C and cuts both spans there, each on its own side.
  line_set_page_break(sheet, sheet_axis::column, 1, true);
  EXPECT_EQ(span("A1") + ' ' + span("D2"), "A1..B1 C2..D2");
}

TEST_F(Overflow, FollowsAFormulaFromAnErrorToANumber) {
  enter({{"A2", "0"}, {"A1", "=1e15/A2"}});
  EXPECT_EQ(span("A1"), "A1..B1");
  col_set_width(sheet, 0, 100);
  // Just A2 is typed, so A1 has to shrink as a result of its recalculation: the long error text
  // becomes "1e+15", and its alias must go.
  enter("A2", "1");
  EXPECT_EQ(shown("A1"), "1e+15");
  EXPECT_EQ(span("A1"), "A1..A1");
  EXPECT_EQ(aliases(), 0);
}

TEST_F(Overflow, RoomThatFallsFreeGoesToTheNeighbour) {
  justify("D1", cell_justification::right);
  enter({{"A1", long_label}, {"D1", long_label}});
  EXPECT_EQ(span("D1"), "D1..D1");
  // A1 now fits into its own column and gives up B1 and C1, which D1, growing to the left, takes
  // as its two aliases.
  col_set_width(sheet, 0, 3000);
  // Cleared after the new width, so the last check shows that laying out spans does not by itself
  // mark the sheet as modified.
  sheet_set_modified(sheet, false);
  EXPECT_EQ(span("D1"), "B1..D1");
  EXPECT_EQ(aliases(), 2);
  EXPECT_FALSE(sheet_is_modified(sheet));
}

TEST_F(Overflow, TakesTheRowsThatAreFreeInEveryColumn) {
  const int height = row_get_height(sheet, 1);
  // One unit more than a row needs two rows above, hence A2. Downwards the extent would pass row
  // 7, but B7 is taken, so the span ends at row 6 in both columns, although A7 is free.
  const measuring_view view{{.right = 1500, .above = height + 1, .below = 5 * height}};
  enter({{"B7", "1"}, {"A4", "//g1"}});
  EXPECT_EQ(span("A4"), "A2..B6");
  cell_remove(sheet, at("A4"));
  EXPECT_EQ(aliases(), 0);
}

TEST_F(Overflow, AnEditLaysOutItsNeighboursOnly) {
  measuring_view view{{.right = 3000}};
  for (int row = 1; row <= 100; ++row) cell_set_text(sheet, {row, 0}, "label", text_form::final);
  // Drops what the hundred labels cost, so the bound below applies to the one edit and does not
  // grow with the number of rows.
  view.measured = 0;
  enter("C2", "1");
  EXPECT_LE(view.measured, 6);
}

TEST_F(Overflow, ABulkChangeLaysOutAndPaintsOnceAtItsEnd) {
  measuring_view view{{.right = 3000}};
  {
    const bulk_change outer{sheet};
    {
      const bulk_change inner{sheet};
      cell_set_text(sheet, at("A1"), "label", text_form::final);
      cell_set_number(sheet, at("C1"), 1);
    }
    // The inner change has ended but the outer one has not, so even a refresh must leave A1
    // without a span.
    EXPECT_EQ(span("A1"), "A1..A1");
  }
  EXPECT_EQ(input("B1"), "(overflow from cell A1)");
  // Two cells were set, yet the label was measured once, after C1 was already in place to stop it
  // at B1.
  EXPECT_EQ(view.measured, 1);
  sheet_flush(sheet);
  EXPECT_EQ(view.full_repaints, 1);
}

}  // namespace
