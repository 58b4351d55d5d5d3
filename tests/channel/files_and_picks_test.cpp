// A host exchanges files with the sheet, prints, searches and asks the user for a range.

#include "ops_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::at;
using test::block;
using test::host_message;

class FilesAndPicks : public test::ops_fixture {
 protected:
  /// Export and Print put their range at [5], Import its destination.
  host_message& odd_block(host_message& message, int fr, int fc, int lr, int lc) {
    // The byte at 4 holds the format, so the block starts one byte later than in the requests that
    // call block with 4.
    return block(message, 5, fr, fc, lr, lc);
  }
};

TEST_F(FilesAndPicks, ExportsAndImportsCommaSeparatedValues) {
  auto& norvu = connect();
  host->put_val(1, 0, 1.5);
  host->put_str(1, 1, "x");
  const std::string path = folder.path("out.csv");
  host_message out{export_cells};
  odd_block(out.u8(4, 5), 1, 0, 1, 1).text(path);
  EXPECT_EQ(result_of(out), 1U);
  EXPECT_NE(folder.read("out.csv").find("1.5"), std::string::npos);

  host_message in{import_cells};
  // Row 3, column 2 is C3, so the two exported values land side by side in C3 and D3.
  in.u8(4, 5).u16(5, 3).u16(7, 2).text(path);
  EXPECT_EQ(result_of(in), 1U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("C3"), "1.5");
  EXPECT_EQ(norvu.shown("D3"), "x");

  // Rows count from 1, so a destination in row 0 names no cell and the import answers 0.
  host_message nowhere{import_cells};
  nowhere.u8(4, 5).u16(5, 0).u16(7, 0).text(path);
  EXPECT_EQ(result_of(nowhere), 0U);
  EXPECT_EQ(result_of(host_message{import_cells}.u8(4, 7).text(path)), 0U);
  EXPECT_EQ(result_of(host_message{export_cells}.u8(4, 11).text(path)), 0U);
}

TEST_F(FilesAndPicks, AnImportedWorksheetPassesTheContentTestOfOpen) {
  auto& norvu = connect();
  // A BIFF3 file with the number 2 in A1, which the BIFF4 reader would take.
  constexpr char older[] =
      "\x09\x02\x06\x00\x00\x00\x10\x00\x00\x00"
      "\x03\x02\x0E\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x40"
      "\x0A\x00\x00\x00";
  // The data holds zero bytes, so its length is passed explicitly, less the terminating NUL that
  // the literal adds.
  const std::string path = folder.write("older.xls", {older, sizeof older - 1});
  host_message in{import_cells};
  in.u8(4, 8).u16(5, 1).u16(7, 0).text(path);
  EXPECT_EQ(result_of(in), 0U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("A1"), "");
}

TEST_F(FilesAndPicks, PrintsTheUsedPartOfARangeToAFile) {
  connect();
  // Nothing has been stored yet, so the range has no used part and the request answers 0.
  host_message empty{print};
  odd_block(empty.u8(4, 2), 1, 0, 5, 5).text(folder.path("none.ps"));
  EXPECT_EQ(result_of(empty), 0U);

  host->put_val(2, 1, 9);
  host_message request{print};
  // The range runs to row 50 and column 20, far past B2, the one filled cell, and is still
  // accepted.
  odd_block(request.u8(4, 2), 1, 0, 50, 20).text(folder.path("sheet.ps"));
  EXPECT_EQ(result_of(request), 1U);
  // A backward search from position 0 can match only at the start, so this checks that the file
  // begins with the PostScript header.
  EXPECT_EQ(folder.read("sheet.ps").rfind("%!PS", 0), 0U);
}

TEST_F(FilesAndPicks, FindsAndExtractsByPattern) {
  auto& norvu = connect();
  host->put_str(3, 1, "apple");
  host->put_str(5, 1, "banana");
  host->put_str(6, 1, "avocado");
  // The pattern is anchored at the start of the text, so in A1..D10 it matches only "banana" at
  // row 5, column 1.
  host_message search{find};
  block(search, 4, 1, 0, 10, 3).u16(12, 0).u16(14, 0).text("^ban");
  search.packet();
  const host_message found = host->ask(search);
  EXPECT_EQ(found.code(), range_ack);
  EXPECT_EQ(found.u8(13), 1U);
  EXPECT_EQ(found.u16(4), 5U);
  EXPECT_EQ(found.u16(6), 1U);

  // An unclosed parenthesis is no valid pattern. The host still gets an answer, with 0 in the byte
  // at 13.
  host_message bad{find};
  block(bad, 4, 1, 0, 10, 3).text("(").packet();
  EXPECT_EQ(host->ask(bad).u8(13), 0U);

  // The pattern picks "apple" from row 3 and "avocado" from row 6. They are written without gaps
  // to F1 and F2, column 5, and the result is their number.
  host_message pick{extract};
  block(pick, 4, 1, 1, 10, 1).u16(12, 1).u16(14, 1).u16(16, 5).u8(18, 0).text("^a").packet();
  EXPECT_EQ(result_of(pick), 2U);
  norvu.settle();
  EXPECT_EQ(norvu.shown("F1"), "apple");
  EXPECT_EQ(norvu.shown("F2"), "avocado");
}

TEST_F(FilesAndPicks, OnePickAtATimeAndTheUsersRangeGoesBack) {
  auto& norvu = connect();
  // Sent without waiting, because the answer comes only when the user has picked a range. The
  // barrier lets the sheet take the request before the second one is asked, which is refused at
  // once.
  host->send(host_message{get_range});
  host->barrier();
  norvu.settle();
  EXPECT_EQ(host->ask(host_message{get_range}).u8(13), 0U);

  // The click completes the first request: C3 is row 3, column 2.
  norvu.click_cell("C3");
  const std::optional<host_message> picked = host->receive();
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->code(), range_ack);
  EXPECT_EQ(picked->u8(13), 1U);
  EXPECT_EQ(picked->u16(4), 3U);
  EXPECT_EQ(picked->u16(6), 2U);
  norvu.settle();
  EXPECT_TRUE(norvu.widget("formatB").sensitive);
}

TEST_F(FilesAndPicks, NamesTheWindowAndSizesAGraphWindow) {
  auto& norvu = connect();
  EXPECT_NE(host->ask(host_message{top_window}).u32(4), 0U);
  host->send(host_message{win_title}.text("Ledger"));
  host->barrier();
  norvu.settle();
  EXPECT_EQ(norvu.title(), "Ledger");

  host->ask(host_message{g_new});
  const host_message sized =
      host->ask(host_message{g_geometry}.u8(4, 1).u8(5, 4 | 8).u16(11, 400).u16(13, 300));
  // The window need only come near the requested 400 by 300, so the answer is compared with a
  // tolerance.
  EXPECT_NEAR(sized.u16(11), 400, 8);
  EXPECT_NEAR(sized.u16(13), 300, 20);
  // The field is read as unsigned, so a negative value such as -1 arrives as 65535 and has to be
  // cast back.
  EXPECT_EQ(static_cast<std::int16_t>(sized.u16(7)), -1);
  EXPECT_EQ(host->ask(host_message{g_display}.u8(4, 1)).u8(4), 1U);
}

}  // namespace
