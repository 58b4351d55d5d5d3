/*
 * Checks the stream that reads and writes Lotus records, below the level of cells. The tests build
 * files from byte strings, open them with wksopen, add a record with wkswrec and compare the
 * result byte for byte. The destination takes its new content only at wksclose, so tests read it
 * both before and after that call. The names found at opening and the quiet setting are shared
 * beyond one stream, and TearDown puts both back.
 */
#include "files/lotus/wks_stream.h"

#include <filesystem>

#include "../file_fixture.h"
#include "files/lotus/wks.h"
#include "files/lotus/wks_symbols.h"

using namespace norvu;

using test::holds;

namespace {

// The name fills 16 bytes whatever its length, and four 16-bit numbers follow, so the body is 24
// bytes long. Columns and rows count from 0: TOTALS below covers A1..A3.
byte_writer name_body(std::string_view name, int first_col, int first_row, int last_col,
                      int last_row) {
  byte_writer body;
  body.padded_text(name, 16).u16(first_col).u16(first_row).u16(last_col).u16(last_row);
  return body;
}

/// The bytes of a record.
std::string record(std::uint16_t type, const byte_writer& body) {
  // The length counts the body alone, without the four bytes of the header: an EOF record has
  // length 0 and takes four bytes.
  byte_writer bytes;
  bytes.u16(type).u16(body.size()).bytes(body.view());
  return std::string{text_of(bytes.view())};
}

const std::string bof = record(wks_type::bof, byte_writer{}.u16(0x0406));
const std::string eof = record(wks_type::eof, byte_writer{});
// The second record has another type but the same body; the tests look up X to see that its name
// is taken in as well.
const std::string names = record(wks_type::name, name_body("TOTALS", 0, 0, 0, 2)) +
                          record(71, name_body("X", 1, 4, 1, 4));
// The apostrophe belongs to the stored text: it is the Lotus prefix for a label aligned to the
// left.
const std::string a_label =
    record(wks_type::label, byte_writer{}.u8(0xff).u16(0).u16(0).terminated_text("'a"));
byte_writer number_body() {
  return byte_writer{}.u8(0xff).u16(1).u16(0).f64(2);
}

const std::string a_number = record(wks_type::number, number_body());

class WksStream : public test::file_fixture {
 protected:
  // A failed ASSERT leaves a test early, so the settings are put back here and not at the end of
  // the test.
  void TearDown() override {
    wks_set_quiet(false);
    wks_sym_clear();
    file_fixture::TearDown();
  }

  wks_job job{sheet};
};

TEST_F(WksStream, ACopyKeepsTheRecordsBeforeEofAndTheirNames) {
  const std::string source = folder.write("source.wk1", bof + names + a_label + eof);
  const std::string destination = folder.write("old.wk1", "old");
  {
    wks_stream stream{job};
    // Two different paths make a copy: the source's records up to EOF go first, what is written
    // follows, and the close adds a new EOF.
    ASSERT_TRUE(wksopen(stream, source, destination));
    const wks_symbol* totals = wks_sym_lookup(stream, "TOTALS");
    ASSERT_NE(totals, nullptr);
    // Looking up by range must give the very entry that the name gave, not just an equal one.
    EXPECT_EQ(wks_sym_find_range(stream, 0, 0, 0, 2), totals);
    EXPECT_NE(wks_sym_lookup(stream, "X"), nullptr);
    // These calls return an error or nothing, so false means success.
    EXPECT_FALSE(wkswrec(stream, wks_type::number, number_body()));
    EXPECT_EQ(folder.read("old.wk1"), "old") << "before the close";
    EXPECT_FALSE(wksclose(stream));
    EXPECT_EQ(wks_sym_first(), nullptr) << "closing forgets the names";
    EXPECT_EQ(stream.version(), wks_version::wk1) << "the version outlives the close";
  }
  EXPECT_EQ(folder.read("old.wk1"), bof + names + a_label + a_number + eof);
  EXPECT_EQ(folder.read("source.wk1"), bof + names + a_label + eof);
  EXPECT_EQ(screen.message_line, "");
}

TEST_F(WksStream, AnAppendReplacesEofAndTheFileChangesOnlyAtTheClose) {
  const std::string path = folder.write("old.wk1", bof + names + a_label + eof);
  {
    wks_stream stream{job};
    // The same path twice means appending: the new record takes the place of EOF, and a new EOF
    // follows it.
    ASSERT_TRUE(wksopen(stream, path, path));
    EXPECT_NE(wks_sym_lookup(stream, "X"), nullptr);
    EXPECT_FALSE(wkswrec(stream, wks_type::number, number_body()));
    EXPECT_EQ(folder.read("old.wk1"), bof + names + a_label + eof) << "before the close";
    EXPECT_FALSE(wksclose(stream));
  }
  EXPECT_EQ(folder.read("old.wk1"), bof + names + a_label + a_number + eof);

  // An unclosed stream leaves the file as it was.
  {
    wks_stream stream{job};
    ASSERT_TRUE(wksopen(stream, path, path));
    wkswrec(stream, wks_type::number, number_body());
  }
  EXPECT_EQ(folder.read("old.wk1"), bof + names + a_label + a_number + eof);
  EXPECT_EQ(screen.message_line, "");
}

TEST_F(WksStream, FailedOpensReportAndLeaveEveryFileAsItWas) {
  // No case may leave this file behind, not even the ones that fail after part of the source was
  // read.
  const std::string copy = folder.path("copy.wk1");
  const std::string bad = folder.path("bad.wk1");
  /// Without a file, the source is missing, or both names are empty.
  struct failure {
    std::string file;
    std::string destination;
    std::string_view text;
  };
  // Where the destination is bad.wk1 itself the open is an append, otherwise a copy. The string of
  // six bytes states its length because it holds zeros, at which it would otherwise end.
  const failure cases[] = {
      {bof + a_label, bad, "file read error"},
      {bof + a_label, copy, "file read error"},
      {bof + a_label + eof + "junk", bad, "lseek Error"},
      {std::string("\xff\0\2\0\6\4", 6), copy, "not WKS or WK1 file"},
      {"", "", "both worksheet names are empty"},
      {"", copy, "error opening file"},
  };
  for (const auto& [file, destination, text] : cases) {
    std::string source;
    if (!file.empty()) source = folder.write("bad.wk1", file);
    // An empty file with a destination means a source that does not exist; with neither, both
    // paths stay empty.
    if (file.empty() && !destination.empty()) source = folder.path("missing.wk1");
    // This hides the fixture's job on purpose of the loop: each case gets a job that has reported
    // nothing yet.
    wks_job job{sheet};
    wks_stream stream{job};
    screen.message_line.clear();
    EXPECT_FALSE(wksopen(stream, source, destination)) << text;
    EXPECT_TRUE(holds(screen.message_line, text));
    // After a failed open the stream must hold neither side open, even if the source had been
    // opened before the failure.
    EXPECT_FALSE(stream.is_reading() || stream.is_writing()) << text;
    EXPECT_FALSE(std::filesystem::exists(copy)) << text;
    if (!file.empty()) {
      EXPECT_EQ(folder.read("bad.wk1"), file);
    }
  }
}

TEST_F(WksStream, NamesBelongToTheirStream) {
  wks_stream one{job};
  wks_stream two{job};
  // The order matters: the second TOTALS is a duplicate only because the first was entered just
  // before it.
  const std::pair<std::string_view, std::optional<wks_error>> entered[] = {
      {"TOTALS", std::nullopt},      {"TOTALS", wks_error::duplicate_name}, {"A", std::nullopt},
      {"", wks_error::invalid_name}, {"B\x01", wks_error::invalid_name},
  };
  for (const auto& [name, error] : entered) {
    EXPECT_EQ(wkspsym(one, name, 0, 0, 0, 2), error) << name;
  }
  // The same name in another stream is no duplicate, and each stream finds its own range.
  EXPECT_FALSE(wkspsym(two, "TOTALS", 3, 0, 3, 0));
  EXPECT_NE(wks_sym_lookup(one, "B\x01"), nullptr) << "entered all the same";
  EXPECT_EQ(wks_sym_lookup(two, "TOTALS")->first_col, 3);
  EXPECT_EQ(wks_sym_find_range(two, 0, 0, 0, 2), nullptr);
  EXPECT_EQ(wks_sym_lookup(two, "TOTAL"), nullptr);

  int count = 0;
  for (const wks_symbol* symbol = wks_sym_first(); symbol != nullptr;
       symbol = wks_sym_next(symbol)) {
    ++count;
  }
  // The walk covers both streams: TOTALS, A and B\x01 of the first, and TOTALS of the second. The
  // duplicate and the empty name were not entered.
  EXPECT_EQ(count, 4);

  wks_sym_clear();
  EXPECT_EQ(wks_sym_lookup(one, "TOTALS"), nullptr);
}

TEST_F(WksStream, QuietFailuresAreReturnedButNotReported) {
  const std::string text = folder.write("text.wk1", "plain text");
  wks_set_quiet(true);
  wks_stream stream{job};
  EXPECT_FALSE(wksopen(stream, text, ""));
  // The error stays in the stream's status, so a quiet caller can still learn why the open failed.
  EXPECT_EQ(stream.status(), wks_error::not_lotus_file);
  EXPECT_FALSE(job.reported());
  wks_set_quiet(false);
  EXPECT_EQ(screen.message_line, "");

  // The file-type test opens quietly and leaves the library reporting.
  EXPECT_EQ(wks_probe(text), std::nullopt);
  EXPECT_EQ(wks_probe(folder.write("sheet.wks", bof + eof)), wks_version::wk1);
  EXPECT_EQ(screen.message_line, "");
  // The same open as at the start now reports, which shows that wks_probe did not leave the quiet
  // setting on.
  EXPECT_FALSE(wksopen(stream, text, ""));
  EXPECT_TRUE(holds(screen.message_line, "not WKS or WK1 file"));
}

}  // namespace
