/*
 * Sorts small blocks and compares the resulting order as shown values or as inputs. Three tests
 * also compare a dump taken before the sort with one after a single undo, so whatever the sort
 * changed must come back in one step.
 */
#include "engine/edit/sort.h"

#include "engine/edit/edit_fixture.h"
#include "engine/edit/undo.h"
#include "engine/sheet/names.h"

namespace norvu::test {
namespace {

using Sort = edit_fixture;

TEST_F(Sort, PutsTextsBeforeNumbersAndBlanksLast) {
  enter({{"A1", "3"}, {"A2", "b"}, {"A4", "1"}, {"A5", "A"}});
  // Column B marks the rows, so the result shows that whole rows move: x follows the blank A3 to
  // the end.
  enter({{"B1", "v"}, {"B2", "w"}, {"B3", "x"}, {"B4", "y"}, {"B5", "z"}});
  const std::string before = dump();

  EXPECT_TRUE(sort_range(sheet, {.block = range("A1..B5"), .keys = {{0}}}));
  EXPECT_EQ(shows("A1..B5"), "A,z|b,w|1,y|3,v|,x");
  undo_perform(sheet);
  EXPECT_EQ(dump(), before);

  // Descending turns texts and numbers round, but the blank stays last.
  sort_range(sheet, {.block = range("A1..B5"), .keys = {{0, false}}});
  EXPECT_EQ(shows("A1..A5"), "3|1|b|A|");
}

TEST_F(Sort, PutsErrorsAfterTheNumbersInBothDirections) {
  enter({{"A1", "3"}, {"A2", "=1/0"}, {"A3", "1"}, {"A4", "x"}, {"A5", "2"}});
  // An error is no mirror image: it follows the numbers both ways, so only the text changes sides.
  sort_range(sheet, {.block = range("A1..A5"), .keys = {{0}}});
  EXPECT_EQ(inputs("A1..A5"), "x|=1|=2|=3|=1/0");
  sort_range(sheet, {.block = range("A1..A5"), .keys = {{0, false}}});
  EXPECT_EQ(inputs("A1..A5"), "=3|=2|=1|=1/0|x");
}

TEST_F(Sort, AsksTheNextKeyWhenTheCollationFindsTwoEqual) {
  enter({{"A1", "a"}, {"B1", "1"}, {"A2", "B"}, {"B2", "2"}, {"A3", "A "}, {"B3", "3"}});
  // "a" and "A " tie despite case and trailing blank; the descending second key then puts 3 before
  // 1.
  sort_range(sheet,
             {.block = range("A1..B3"), .keys = {{0}, {1, false}}, .cases = case_order::ignored});
  EXPECT_EQ(shows("B1..B3"), "3|1|2");
}

TEST_F(Sort, ComputesItsKeysFirst) {
  enter({{"D1", "1"}, {"A1", "=$D$1*1"}, {"A2", "=$D$1*2"}, {"D1", "-1"}});
  // Sorting by the old products 1 and 2 would leave the rows alone and show -1|-2.
  sort_range(sheet, {.block = range("A1..A2"), .keys = {{0}}});
  EXPECT_EQ(shows("A1..A2"), "-2|-1");
}

TEST_F(Sort, ShiftsRelativeRowsAndUndoRestoresWhatThatLoses) {
  range_name_define(sheet, "rate", range("E9"));
  enter({{"A1", "2"}, {"B1", "=A1+rate"}, {"A2", "1"}, {"B2", "=A1"}, {"D1", "=A1"}});
  const std::string before = dump();
  sort_range(sheet, {.block = range("A1..B2"), .keys = {{0}}});
  EXPECT_EQ(inputs("B1..B2"), "=??|=A2+E10");
  EXPECT_EQ(input("D1"), "=A1");
  undo_perform(sheet);
  EXPECT_EQ(dump(), before);
}

TEST_F(Sort, UpdatesReferencesAndEachNameOnce) {
  range_name_define(sheet, "three", range("A1"));
  enter({{"A1", "3"}, {"A2", "1"}, {"A3", "2"}});
  enter({{"D1", "=three+three"}, {"D2", "=$A$2+@SUM(A3..B3)+@SUM(A1..A2)"}});
  const std::string before = dump();
  // A1 moves to A3, A3 to A2 and A2 to A1. Moving the name again for its second use would give A2.
  // A1..A2 spans several rows and stays.
  sort_range(sheet, {.block = range("A1..B3"), .keys = {{0}}, .update_references = true});
  EXPECT_EQ(name_range("three"), "A3");
  EXPECT_EQ(input("D2"), "=$A$1+@SUM(A2..B2)+@SUM(A1..A2)");
  undo_perform(sheet);
  EXPECT_EQ(dump(), before);
}

TEST_F(Sort, ForAHostLeavesTheUndoRecordOfOtherCells) {
  enter({{"A1", "2"}, {"A2", "1"}, {"C1", "typed"}});
  sort_range(sheet, {.block = range("A1..A2"), .keys = {{0}}, .interactive = false});
  // The undo takes back the entry in C1 and leaves the sorted rows.
  undo_perform(sheet);
  EXPECT_EQ(shows("A1..C2"), "1,,|2,,");
}

}  // namespace
}  // namespace norvu::test
