/*
 * Checks how a selection grows or shrinks towards a cell, and which unprotected cell comes next
 * from a given one. The tab order tests set protection on the fixture's sheet and read the answer
 * as a cell name. The last of them compares the search with a plain walk over a small block while
 * protection changes at random.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "support/sheet_fixture.h"
#include "ui/grid/selection.h"
#include "ui/grid/tab_order.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

TEST(ExtendSelection, MovesTheNearerEndOrInDoubtTheOneUnderTheCursor) {
  // Columns and rows are settled separately. From A1..D10 to B5, B is nearer to A and 5 is nearer
  // to 1, so both starts move and B5..D10 remains. A3 lies midway in A1..A5, so there the cursor
  // decides.
  const struct {
    const char *selected, *cursor, *to, *result;
  } cases[] = {
      {"A1..D10", "D10", "B5", "B5..D10"},
      {"A1..D10", "D10", "E11", "A1..E11"},
      {"B2", "B2", "B2", "B2"},
      {"B2", "B2", "A1", "A1..B2"},
      {"A1..A2", "A2", "A1", "A1"},
      {"A1..A2", "A1", "A2", "A2"},
      {"A1..A5", "A1", "A3", "A3..A5"},
      {"A1..A5", "A5", "A3", "A1..A3"},
  };
  for (const auto& [selected, cursor, to, result] : cases) {
    EXPECT_EQ(range_to_text(range_extend_selection(range(selected), at(cursor), at(to))), result)
        << selected << " to " << to;
  }
}

class TabOrder : public test::sheet_fixture {
 protected:
  void set(packed_range cells, cell_protection level) {
    cell_prop_set(sheet, cells, attr_kind::protection, {static_cast<int>(level)});
  }

  // No cell found reads as "stays", which is also the answer when the starting cell is the only
  // unprotected one.
  std::string next(const char* from, direction way = direction::forward) {
    const auto found = next_unprotected_cell(sheet, at(from), way);
    return found ? cell_name(*found) : "stays";
  }
};

TEST_F(TabOrder, CrossesAProtectedSheetAndWrapsRound) {
  set(whole_sheet, cell_protection::strongly_locked);
  EXPECT_EQ(next("A1"), "stays");

  set(range("ZZ30000"), cell_protection::unprotected);
  EXPECT_EQ(next("A1"), "ZZ30000");
  EXPECT_EQ(next("A1", direction::backward), "ZZ30000");
  EXPECT_EQ(next("FAN32767"), "ZZ30000");
  EXPECT_EQ(next("ZZ30000"), "stays");
}

TEST_F(TabOrder, EndsWhenTheUnprotectedExtentHasBeenProtectedAgain) {
  sheet_set_cell_default(sheet, attr_kind::protection, {static_cast<int>(cell_protection::locked)});
  set(range("C3..D4"), cell_protection::unprotected);
  // The search goes row by row: nothing is open after Z3 in row 3, so C4 follows.
  EXPECT_EQ(next("Z3"), "C4");
  set(range("C3..D4"), cell_protection::locked);
  EXPECT_EQ(next("A1"), "stays");
}

TEST_F(TabOrder, IsThatOfAWalkOverEveryAddress) {
  constexpr int side = 7;
  sheet_set_cell_default(sheet, attr_kind::protection, {static_cast<int>(cell_protection::locked)});
  set(range_make_block(at("A1"), side, side), cell_protection::unprotected);

  std::mt19937 random{1};
  // Rows count from 1 and columns from 0: place 10 is row 2, column 3, which is D2.
  const auto address = [](int place) { return cell_address{1 + place / side, place % side}; };
  const auto anywhere = [&] { return address(random() % (side * side)); };
  const auto any_level = [&] { return static_cast<cell_protection>(random() % 4); };
  for (int round = 0; round < 200; ++round) {
    set(range_make(anywhere(), anywhere()), any_level());
    // A cell's own attributes join those set on ranges, and the removal after it may hit the same
    // cell or another.
    const cell_attrs own{.protection = any_level()};
    cell_set_number(sheet, anywhere(), 1, &own);
    cell_remove(sheet, anywhere());

    const int from = random() % (side * side);
    const int step = round % 2 == 0 ? 1 : -1;
    int place = from;
    do {
      // Adding the block's size keeps the remainder from going negative: a step back from 0 gives
      // 48.
      place = (place + step + side * side) % (side * side);
    } while (place != from && cell_protection_at(sheet, address(place)));
    ASSERT_EQ(next(cell_name(address(from)).c_str(), static_cast<direction>(step)),
              place == from ? "stays" : cell_name(address(place)));
  }
}

}  // namespace
