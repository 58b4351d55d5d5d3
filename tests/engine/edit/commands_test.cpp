/*
 * Checks the commands that a user gives to a sheet, and the typing of entries, from the outside:
 * cell texts, dialogs, notices to hosts and what undo brings back. The fixture supplies a sheet
 * with a recording screen and host, and range texts use commas between columns and bars between
 * rows. Many tests run a command, undo it and compare, so an undo must directly follow the command
 * it reverses.
 */
#include "engine/edit/commands.h"

#include "engine/edit/clear.h"
#include "engine/edit/edit_fixture.h"
#include "engine/edit/entry.h"
#include "engine/edit/find.h"
#include "engine/edit/sort.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"

namespace norvu::test {
namespace {

using Commands = edit_fixture;
using Typing = edit_fixture;
using texts = std::vector<std::string>;

TEST_F(Commands, AreRefusedByProtectionAndChangeNothing) {
  enter({{"A1", "2"}, {"A2", "1"}});
  // The protection value 2 as the default locks the cells, and setting 1 on A1 and A2 further down
  // unlocks them.
  sheet_set_cell_default(sheet, attr_kind::protection, {2});
  sheet_set_protection(sheet, true);
  const std::string before = dump();

  EXPECT_FALSE(op_clear(sheet, range("A1")));
  EXPECT_FALSE(op_copy_values(sheet, range("A1"), range("B1")));
  EXPECT_FALSE(op_move(sheet, range("A1"), at("B1")));
  EXPECT_FALSE(sort_range(sheet, {.block = range("A1..A2"), .keys = {{0}}}));
  EXPECT_FALSE(range_extract(sheet, {.source = range("A1..A2"), .pattern = "1"}));
  EXPECT_FALSE(op_insert_lines(sheet, sheet_axis::row, 1, 1));
  EXPECT_FALSE(op_delete_lines(sheet, sheet_axis::column, 0, 1));
  EXPECT_FALSE(op_set_page_break(sheet, sheet_axis::row, 1, true));

  EXPECT_EQ(screen.dialogs,
            (texts{"ERROR: Clear - would alter protected cells ",
                   "ERROR: Copy - would alter protected cells ",
                   "ERROR: Move - would alter protected cells ",
                   "ERROR: Sort - would alter protected cells ",
                   "ERROR: Extract - would alter protected cells ",
                   "ERROR: Insert Row(s) - not allowed with protection enabled ",
                   "ERROR: Delete Column(s) - not allowed with protection enabled ",
                   "ERROR: Set Vertical Page Break - not allowed with protection enabled "}));
  EXPECT_EQ(dump(), before);
  // The refused commands left no undo record of their own, so the last one is still the edit from
  // the setup.
  EXPECT_EQ(undo_get_kind(sheet), undo_kind::edit);

  EXPECT_TRUE(op_clear(sheet, range("K9")));
  cell_prop_set(sheet, range("A1..A2"), attr_kind::protection, {1});
  EXPECT_TRUE(op_clear(sheet, range("A1..K9")));
  EXPECT_EQ(inputs("A1..A2"), "|");
}

TEST_F(Commands, NeverInsertOrDeleteEveryLine) {
  // Columns run from A to FAN, 4096 in all, and rows from 1 to 32767, so these counts would leave
  // no line over. Columns are counted from 0 and rows from 1.
  EXPECT_FALSE(op_insert_lines(sheet, sheet_axis::column, 0, 4096));
  EXPECT_FALSE(op_delete_lines(sheet, sheet_axis::row, 1, 32767));
  EXPECT_EQ(screen.dialogs,
            (texts{"ERROR: Insert Column(s) - insert operation would erase all cells ",
                   "ERROR: Delete Row(s) - delete operation would erase all cells "}));
}

TEST_F(Commands, ClearKeepsAttributesAndRecalculates) {
  enter({{"A1", "2"}, {"A2", "=A1*3"}, {"B1", "=A2+1"}});
  cell_prop_set(sheet, range("A1..A2"), attr_kind::font_style, bold);
  EXPECT_TRUE(op_clear(sheet, range("A1..A2")));
  // With A2 cleared, B1 becomes 0 + 1. Before, it was 2 * 3 + 1 = 7, which the undo restores.
  EXPECT_EQ(shows("A1..B2"), ",1|,");
  EXPECT_EQ(styled_ranges(), "A1..A2");
  undo_perform(sheet);
  EXPECT_EQ(shows("A1..B2"), "2,7|6,");
  EXPECT_FALSE(op_clear(sheet, range("K9")));
}

TEST_F(Commands, AndTheirUndoAreToldToHosts) {
  // A notice holds a code and the ranges concerned. The undo adds 0x4000. For inserted or deleted
  // lines the low bits change as well, from 0x10 to 0x20 or from 0x80 to 0x40, and the two ranges
  // swap places. The copy of a row of two cells to C2..C3 fills C2..D3.
  const struct {
    std::function<void()> command;
    texts notices;
  } cases[] = {
      {[&] { enter("B1", "x"); }, {"0x1 B1", "0x4001 B1"}},
      {[&] { op_clear(sheet, range("A1..B2")); }, {"0x8 A1..B2", "0x4008 A1..B2"}},
      {[&] { op_copy_values(sheet, range("A1..B1"), range("C2..C3")); },
       {"0x2 C2..D3", "0x4002 C2..D3"}},
      {[&] { op_move(sheet, range("A1..A2"), at("C1")); },
       {"0x4 A1..A2", "0x4 C1..C2", "0x4004 A1..A2", "0x4004 C1..C2"}},
      {[&] { op_insert_lines(sheet, sheet_axis::row, 2, 2); },
       {"0x10 A2..FAN32767 A4..FAN32767", "0x4020 A4..FAN32767 A2..FAN32767"}},
      {[&] { op_delete_lines(sheet, sheet_axis::column, 1, 1); },
       {"0x80 C1..FAN32767 B1..FAN32767", "0x4040 B1..FAN32767 C1..FAN32767"}},
  };
  enter("A1", "1");
  for (const auto& [command, notices] : cases) {
    // Drops the notices of the setup and of the case before. The undo at the end of each case puts
    // the sheet back for the next one.
    host.notices.clear();
    command();
    undo_perform(sheet);
    EXPECT_EQ(host.notices, notices);
  }
}

TEST_F(Commands, AreCompleteWhenAHostHearsOfThem) {
  enter({{"A1", "kept"}, {"B1", "erased by the host"}, {"A3", "moved"}});
  texts seen;
  host.on_notice = [&] {
    seen.push_back(inputs("A2..A3"));
    // The host edits the sheet while it is being told of a change. This must neither disturb the
    // command nor replace its undo record, since the undo below still has to bring the row back.
    range_clear(sheet, range("B1"));
  };
  op_delete_lines(sheet, sheet_axis::row, 2, 1);
  undo_perform(sheet);
  EXPECT_EQ(seen, (texts{"moved|", "|moved"}));
  // B1 stays empty after the undo, because the host erased it and not the command.
  EXPECT_EQ(inputs("A1..B1"), "kept,");
}

TEST_F(Commands, APageBreakStopsOverflow) {
  enter("A1", "a label that is longer than its column");
  EXPECT_TRUE(op_set_page_break(sheet, sheet_axis::column, 1, true));
  // The label would otherwise reach C1 as well. The break after column B stops it there.
  EXPECT_EQ(inputs("B1..C1"), "(overflow from cell A1),");
}

TEST_F(Typing, TellsTheKindsOfEntryApart) {
  // An entry that fails its special form is kept as a label and stored with a leading quote. The
  // limit on `//r` applies to the decoded text: the nine characters of three escaped backslashes
  // with dashes decode to six and pass, but 123456789 stays nine and becomes a label. The last
  // graph index accepted is 100.
  const struct {
    const char *typed, *stored, *shows;
  } cases[] = {
      {"=42", "=42", "42"},
      {"42", "42", "42"},
      {"'=A1", "'=A1", "=A1"},
      {"//r-=", "//r-=", "-=-=-=-=-=-="},
      {"//r\\\\-\\\\-\\\\-", "//r\\\\-\\\\-\\\\-", "\\-\\-\\-\\-\\-\\-"},
      {"//r123456789", "'//r123456789", "//r123456789"},
      {"//g100", "//g100", "*** GRAPH (index = 100) ***"},
      {"//g101", "'//g101", "//g101"},
      {"/5-Jan-1995", "=@DATE(1995,1,5)", "01/05/95"},
      {"/1:05 pm", "=@TIME(13,5,0)", "13:05:00"},
      {"/usr", "'/usr", "/usr"},
  };
  for (const auto& [typed, stored, shows] : cases) {
    EXPECT_TRUE(cell_enter(sheet, at("A1"), typed));
    EXPECT_EQ(input("A1"), stored);
    EXPECT_EQ(shown("A1"), shows);
    undo_perform(sheet);
    // Undoing the first entry removes the cell altogether, so every case starts without one.
    EXPECT_EQ(cell_lookup(sheet, at("A1")), nullptr);
  }
}

TEST_F(Typing, ABadFormulaChangesNothing) {
  enter("A1", "old");
  host.notices.clear();
  EXPECT_FALSE(cell_enter(sheet, at("A1"), "=1+*2"));
  EXPECT_EQ(input("A1"), "old");
  EXPECT_TRUE(host.notices.empty());
}

TEST_F(Typing, AFormulaSeesPrecedentsThatWereNotComputedYet) {
  // B1 is out of date when C1 is typed: its old value 2 would give 4, while the new one, 11, gives
  // 22.
  enter({{"A1", "1"}, {"B1", "=A1+1"}, {"A1", "10"}, {"C1", "=B1*2"}});
  EXPECT_EQ(shown("C1"), "22");
}

TEST_F(Typing, CutsAnOverflowThatUndoSpreadsAgain) {
  enter("A1", "a label that is longer than its column");
  enter("B1", "5");
  // The 5 in B1 also frees C1, which the label could reach only through B1.
  EXPECT_EQ(inputs("B1..C1"), "=5,");
  undo_perform(sheet);
  EXPECT_EQ(input("B1"), "(overflow from cell A1)");
  EXPECT_EQ(input("C1"), "(overflow from cell A1)");
}

TEST_F(Typing, UndoRecomputesTheOldFormulaOnlyWhenItMissedARecalculation) {
  enter("A1", "=@RAND");
  const double drawn = number("A1");
  enter("A1", "x");
  undo_perform(sheet);
  // Nothing was recalculated while the formula was away, so its old number must return and not a
  // new draw.
  EXPECT_EQ(number("A1"), drawn);

  enter({{"A1", "=B1+1"}, {"A1", "x"}});
  cell_set_number(sheet, at("B1"), 5);
  // This recalculation runs while A1 holds a label, so the formula misses the new 5 in B1. After
  // the undo its old value would be wrong, and it must be computed again: 5 + 1 = 6.
  recalc_force(sheet);
  undo_perform(sheet);
  EXPECT_EQ(shown("A1"), "6");
}

}  // namespace
}  // namespace norvu::test
