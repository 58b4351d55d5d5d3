// A host runs the sheet's commands.

#include <cmath>

#include "ops_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::at;
using test::block;
using test::host_message;

// Rows in these requests count from 1 and columns from 0, so row 1 and column 4 mean E1.
class SheetCommands : public test::ops_fixture {
 protected:
  // Waits for the answer, so that a value read next is a computed one.
  void recalculate() { host->ask(host_message{recalc}.u8(4, 1)); }

  // The source takes bytes 4 to 11 and the destination 12 to 19, which fills the 20-byte packet
  // exactly.
  host_message copy(int fr, int fc, int lr, int lc, int dfr, int dfc, int dlr, int dlc) {
    host_message request{copy_formulas};
    block(request, 4, fr, fc, lr, lc);
    block(request, 12, dfr, dfc, dlr, dlc);
    return request;
  }

  // Seeks with A1 as the cell to vary and B1 as the formula. The numbers 1 and 3 in the second
  // packet enclose 2, the root of A1*A1 = 4 that the caller looks for.
  int seek(double wanted) {
    host_message request{goal_seek};
    request.u16(4, 1).u16(6, 0).u16(8, 1).u16(10, 1).f64(12, wanted);
    request.packet().f64(at(2, 4), 1.0).f64(at(2, 12), 3.0);
    request.packet().u32(at(3, 4), 100).f64(at(3, 8), -1.0);
    const host_message answer = host->ask(request);
    EXPECT_EQ(answer.code(), gs_ack);
    EXPECT_EQ(answer.f64(at(2, 12)), 3.0);
    // The status is a signed byte: 255 on the wire is -1 and 254 is -2. Without the cast the
    // callers' comparisons with negative numbers would fail.
    return static_cast<std::int8_t>(answer.u8(12));
  }
};

TEST_F(SheetCommands, RecalcComputesWhatStoresLeftAtZero) {
  connect();
  host->put_val(1, 0, 2);
  host->put_formula(1, 1, "=a1 * 3");
  EXPECT_EQ(value(1, 1), 0.0);
  recalculate();
  EXPECT_EQ(value(1, 1), 6.0);
  // A store does not recalculate what depends on it: B1 stays at 2 * 3 = 6 until the next request
  // makes it 5 * 3 = 15.
  host->put_val(1, 0, 5);
  EXPECT_EQ(value(1, 1), 6.0);
  recalculate();
  EXPECT_EQ(value(1, 1), 15.0);
}

TEST_F(SheetCommands, CopiesFormulasWithTheirReferencesAndRefusesMisfits) {
  auto& norvu = connect();
  host->put_formula(1, 0, "=B1+$C$1");
  EXPECT_EQ(result_of(copy(1, 0, 1, 0, 2, 0, 2, 0)), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.input_of("A2"), "=B2+$C$1");

  // A 2 by 2 block does not fit the 3 by 3 destination D4..F6. The refusal is told by the result
  // byte alone, with no error shown to the user.
  EXPECT_EQ(result_of(copy(1, 0, 2, 1, 4, 3, 6, 5)), 0U);
  norvu.settle();
  EXPECT_EQ(norvu.take_error(), "");
}

TEST_F(SheetCommands, RefusesLinesAndRangesOffTheSheet) {
  auto& norvu = connect();
  // The two values are placed where a wrongly accepted request would show: E1 lies in the ranges
  // to erase and move, and A2 would shift with inserted rows.
  host->put_val(1, 4, 7);
  host->put_val(2, 0, 8);
  host_message erase{erase_range};
  block(erase, 4, 1, 4, 1, 5000);
  EXPECT_EQ(result_of(erase), 0U);
  // Row 0 does not exist, and 0xFFFF is -1 as a signed 16-bit count.
  EXPECT_EQ(result_of(host_message{insert_rows}.u16(4, 0).u16(6, 1)), 0U);
  EXPECT_EQ(result_of(host_message{insert_rows}.u16(4, 1).u16(6, 0xFFFF)), 0U);
  // For a deletion the second number is the last row, so 3 to 2 runs backwards.
  EXPECT_EQ(result_of(host_message{delete_rows}.u16(4, 3).u16(6, 2)), 0U);
  host_message move{move_range};
  // Column 4096 is one past the last column, 4095.
  block(move, 4, 1, 4, 1, 4).u16(12, 1).u16(14, 4096);
  EXPECT_EQ(result_of(move), 0U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("E1"), "7");
  EXPECT_EQ(norvu.shown("A2"), "8");

  // A count that passes the edge is cut.
  EXPECT_EQ(result_of(host_message{insert_rows}.u16(4, 1).u16(6, 40000 & 0x7fff)), 1U);
  EXPECT_EQ(result_of(host_message{delete_rows}.u16(4, 1).u16(6, 1)), 1U);
}

TEST_F(SheetCommands, InsertsCountsAndDeletesUpToTheLastRow) {
  auto& norvu = connect();
  host->put_val(10, 0, 1);
  host->put_val(13, 0, 2);
  // The second number differs between the two requests. Deleting 10 and 12 removes rows 10 to 12,
  // three rows, and brings A13 to A10; inserting 10 and 12 adds twelve rows and takes A10 to A22.
  EXPECT_EQ(result_of(host_message{delete_rows}.u16(4, 10).u16(6, 12)), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("A10"), "2");
  EXPECT_EQ(result_of(host_message{insert_rows}.u16(4, 10).u16(6, 12)), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("A22"), "2");
}

TEST_F(SheetCommands, ScrollsARangeUpByMovingItsCells) {
  auto& norvu = connect();
  for (int row = 5; row <= 9; ++row) host->put_val(row, 0, row);
  host_message up{scroll_range};
  block(up, 4, 5, 0, 9, 0).u8(13, 0);
  // The request is sent without waiting for an answer, so the barrier has to follow before the
  // sheet is looked at.
  host->send(up);
  host->barrier();
  norvu.settle();
  EXPECT_EQ(norvu.shown("A5"), "6");
  EXPECT_EQ(norvu.shown("A8"), "9");
  EXPECT_EQ(norvu.shown("A9"), "");
}

TEST_F(SheetCommands, SortsLabelsBeforeNumbersAndBlanksLast) {
  auto& norvu = connect();
  // A3 is left out on purpose: it is the blank that must end up last, in A5.
  host->put_val(1, 0, 3);
  host->put_str(2, 0, "b");
  host->put_val(4, 0, 1);
  host->put_str(5, 0, "A");
  host_message request{sort};
  block(request, 4, 1, 0, 5, 0).u16(12, 0).u16(14, 0xFFFF).u8(16, 0).u8(17, 0);
  request.packet().u16(at(2, 4), 0xFFFF).u8(at(2, 11), 1);
  EXPECT_EQ(result_of(request), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("A1"), "A");
  EXPECT_EQ(norvu.shown("A2"), "b");
  EXPECT_EQ(norvu.shown("A3"), "1");
  EXPECT_EQ(norvu.shown("A4"), "3");
  EXPECT_EQ(norvu.shown("A5"), "");

  host_message outside{sort};
  // Column 3 cannot be a key, as the block to be sorted holds column 0 alone.
  block(outside, 4, 1, 0, 5, 0).u16(12, 3).u16(14, 0xFFFF);
  EXPECT_EQ(result_of(outside), 0U);
}

TEST_F(SheetCommands, GoalSeekFindsTheRootAndNamesWhatIsWrong) {
  connect();
  host->put_val(1, 0, 1);
  host->put_formula(1, 1, "=A1*A1");
  recalculate();
  EXPECT_GT(seek(4), 0);
  EXPECT_NEAR(value(1, 0), 2.0, 1e-11);

  // Each failure leaves one thing wrong. Here B1 holds a plain number and no formula, which gives
  // -1.
  host->put_val(1, 1, 5);
  EXPECT_EQ(seek(4), -1);
  // Now B1 is a formula again but A1 is one too, so it cannot be varied, which gives -2.
  host->put_formula(1, 0, "=C1+3");
  host->put_formula(1, 1, "=A1*A1");
  EXPECT_EQ(seek(4), -2);
}

TEST_F(SheetCommands, WritesClearsAndReadsBackASheet) {
  auto& norvu = connect();
  host->put_val(1, 0, 2);
  host->put_formula(1, 1, "=A1*3");
  // The quotes inside the text must survive the trip through the file.
  host->put_str(2, 0, R"(he said "no")");
  recalculate();
  const std::string path = folder.path("kept.nv3");
  EXPECT_EQ(result_of(host_message{norv_write_file}.text(path)), 1U);
  EXPECT_EQ(result_of(host_message{clear_sheet}), 1U);
  EXPECT_EQ(value(1, 1), 0.0);

  EXPECT_EQ(result_of(host_message{norv_read_file}.text(folder.path("missing.nv3"))), 0U);
  EXPECT_EQ(result_of(host_message{norv_read_file}.text(path)), 1U);
  norvu.settle();
  EXPECT_EQ(value(1, 1), 6.0);
  EXPECT_EQ(norvu.input_of("B1"), "=A1*3");
  EXPECT_EQ(norvu.shown("A2"), R"(he said "no")");

  // Tried again with a filled sheet: a read that fails must leave the cells as they were.
  EXPECT_EQ(result_of(host_message{norv_read_file}.text(folder.path("missing.nv3"))), 0U);
  EXPECT_EQ(value(1, 1), 6.0);
}

TEST_F(SheetCommands, NorvQuitSavesAnUnnamedSheetAndEnds) {
  auto& norvu = connect();
  host->put_val(1, 0, 42);
  host->barrier();
  host->send(host_message{115}.u8(4, 0));
  // The exit status comes first, because the file can be judged only once the program has ended.
  EXPECT_EQ(norvu.process().exit_status(), 1);
  EXPECT_NE(folder.read("NorvUntitled").find("42"), std::string::npos);
}

TEST_F(SheetCommands, NorvQuitRescuesASheetThatCannotBeSavedInItsType) {
  const std::string old_sheet =
      folder.write("old.nv", "NV v3.1\nx:f:1:1:9:1:0:0:0:0:0:1\n1:0:1:0\n!\nA1 (*:0:0:1) =2\n");
  auto& norvu = connect({old_sheet});
  // The value is stored after the old file was loaded, so finding 77 in the rescue file shows that
  // the change was kept and not just the file copied.
  host->put_val(2, 0, 77);
  host->barrier();
  host->send(host_message{115}.u8(4, 0));
  EXPECT_EQ(norvu.process().exit_status(), 1);
  EXPECT_NE(folder.read("NORV.SAVE").find("77"), std::string::npos);
  EXPECT_NE(norvu.process().errors().find("NORV.SAVE"), std::string::npos);
}

}  // namespace
