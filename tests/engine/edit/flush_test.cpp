/*
 * Checks which ranges are painted after an entry, and when. Changes collect until a flush, which
 * computes the shown formulas first and then paints each changed cell once. The tests read the
 * recorded list of paints, clearing it first where the setup has painted too.
 */
#include "engine/edit/flush.h"

#include "engine/sheet/cells.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using Flush = test::sheet_fixture;
using paints = std::vector<std::string>;

TEST_F(Flush, AReturnPaintsTheCellOnceAndAfterItIsComputed) {
  enter("A1", "3");
  screen.paints.clear();

  enter("B1", "=A1*2");
  EXPECT_EQ(screen.paints, paints{"B1"});
  EXPECT_EQ(shown("B1"), "6");
}

TEST_F(Flush, AsNeededTheShownFormulasAreComputedOnceBeforeTheyArePainted) {
  enter({{"A1", "3"}, {"C1", "=B1+1"}, {"C9", "=B1+2"}});
  // C1 lies inside the shown range and C9 below it, which is what separates the computed formula
  // from the stale one.
  screen.shown = {test::range("A1..H5")};
  screen.paints.clear();

  enter("B1", "=A1*2");
  EXPECT_EQ(screen.paints, (paints{"B1", "C1"}));
  const cell_rec* hidden = cell_lookup(sheet, test::at("C9"));
  EXPECT_TRUE(cell_lookup(sheet, test::at("C1"))->value == cell_value::of_number(7));
  EXPECT_TRUE(hidden->stale()) << "a cell out of sight waits until it is shown";
}

TEST_F(Flush, ALabelThatOverflowsIsPaintedAsItsSpanOnly) {
  enter("A1", std::string(30, 'x'));
  EXPECT_EQ(screen.paints, paints{"A1..C1"});
}

TEST_F(Flush, NothingIsPaintedBeforeTheFlushAndNothingTwice) {
  cell_set_number(sheet, test::at("A1"), 1);
  cell_set_number(sheet, test::at("A1"), 2);
  cell_set_number(sheet, test::at("B2"), 2);
  EXPECT_TRUE(screen.paints.empty());

  sheet_flush(sheet);
  EXPECT_EQ(screen.paints, (paints{"A1", "B2"}));
  sheet_flush(sheet);
  EXPECT_EQ(screen.paints.size(), 2U);
}

}  // namespace
