/*
 * Opens sample files in the WKS and WK1 formats and checks the cells that the sheet then holds. A
 * sample that is not there is skipped, so a run without samples passes without having tested them.
 * The later tests write altered copies into the scratch folder: saved again, cut short at many
 * lengths, or with some bytes changed. For these, the sheet or the message line is compared with
 * what the whole file gave or with the result of opening.
 */
#include <cstdlib>
#include <filesystem>
#include <map>

#include "../file_fixture.h"
#include "../samples.h"
#include "engine/base/report.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "files/lotus/wks.h"
#include "files/lotus/wks_records.h"

using namespace norvu;

using test::at;
using test::holds;

namespace {

class WksSamples : public test::file_fixture {
 protected:
  bool open(const std::string& path) {
    new_sheet();
    // Cleared so that a message found after the read comes from this read and not from an earlier
    // one.
    screen.message_line.clear();
    return wks_read_sheet(sheet, path);
  }

  /// The values of the sheet's cells, by name.
  std::map<std::string, std::string> shown_cells() {
    // Keyed by name, so two sheets compare equal whatever the order in which their pools hold the
    // cells.
    std::map<std::string, std::string> cells;
    for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas}) {
      for (const cell_rec& cell : cell_iter_pool(sheet, pool)) {
        // The pools can yield records that are not in the table; these are no cells of the sheet
        // and are left out.
        if (cell.in_table) cells[cell_name(cell.address())] = shown(cell_name(cell.address()));
      }
    }
    return cells;
  }
};

// This must be a macro: it declares the path in the test's own scope, and GTEST_SKIP returns from
// the function where it stands. The caller's semicolon ends the if.
#define REQUIRE_SAMPLE(path, name)                  \
  const std::string path = test::sample_path(name); \
  if (path.empty()) GTEST_SKIP() << name << " is not there"

TEST_F(WksSamples, AWksFileOpensWithItsFormulas) {
  REQUIRE_SAMPLE(path, "opf_test.wks");
  ASSERT_TRUE(open(path)) << screen.message_line;
  EXPECT_EQ(input("C2"), "=A2*B2");
  EXPECT_EQ(shown("C2"), "10");
  EXPECT_EQ(shown("C11"), "10");
}

TEST_F(WksSamples, AWk1FileOpensWithEveryCell) {
  REQUIRE_SAMPLE(path, "opf_ksbase.wk1");
  ASSERT_TRUE(open(path)) << screen.message_line;
  EXPECT_EQ(shown_cells().size(), 1250U);
  int from_formula_records = 0;
  for (const cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    // The condition adds 1 or 0. Cells in error also appear in the formula pool, as =@ERR, and
    // must not count as formulas that were decoded.
    from_formula_records += cell.in_table && input(cell_name(cell.address())) != "=@ERR";
  }
  EXPECT_EQ(from_formula_records, 160);
  EXPECT_EQ(input("G36"), "=@ERR");
  EXPECT_EQ(cell_get_value(sheet, at("G36")).kind(), value_kind::error);
  for (const std::string_view name : {"X", "Y", "DATE"}) {
    EXPECT_NE(range_name_lookup(sheet, name), nullptr) << name;
  }
}

TEST_F(WksSamples, ATextFormulaKeepsItsText) {
  REQUIRE_SAMPLE(path, "sjs_crlf_r9.wk1");
  ASSERT_TRUE(open(path)) << screen.message_line;
  EXPECT_EQ(input("B2"), "=\"abc\"&@CHAR(13)&@CHAR(10)&\"def\"");
  EXPECT_EQ(text("B2"), "abc\r\ndef");
}

TEST_F(WksSamples, AWorksFileIsNoWksFile) {
  REQUIRE_SAMPLE(path, "sjs_works3.wks");
  EXPECT_FALSE(open(path));
  EXPECT_TRUE(holds(screen.message_line, "not WKS or WK1 file"));
  // The name ends in .wks, yet the probe finds no version: the content decides.
  EXPECT_EQ(wks_probe(path), std::nullopt);
}

TEST_F(WksSamples, EverySampleSavesAndOpensAgainWithTheSameTexts) {
  for (const std::string_view name :
       {"opf_test.wks", "opf_ksbase.wk1", "opf_pf.wk1", "sjs_write.wk1", "sjs_crlf_r9.wk1"}) {
    const std::string path = test::sample_path(name);
    // Here a missing sample is passed over instead of skipping the test, so the others are still
    // tried.
    if (path.empty()) continue;
    ASSERT_TRUE(open(path)) << name << ": " << screen.message_line;
    const std::map<std::string, std::string> first = shown_cells();
    // The copy keeps the sample's extension, as in copy.wks, because the name decides which
    // version is written.
    const std::string copy =
        folder.path(std::string{"copy"} + std::string{name.substr(name.find('.'))});
    ASSERT_TRUE(wks_write_sheet(sheet, copy)) << name << ": " << screen.message_line;
    ASSERT_TRUE(open(copy)) << name << ": " << screen.message_line;
    EXPECT_EQ(shown_cells(), first) << name;
  }
}

constexpr std::string_view lotus_samples[] = {"opf_test.wks", "opf_ksbase.wk1", "opf_pf.wk1",
                                              "sjs_write.wk1", "sjs_crlf_r9.wk1"};

/// The cell of a record of type INTEGER, NUMBER, LABEL or FORMULA; empty for other records.
std::string cell_of(const test::sample_record& record) {
  const bool is_cell = record.type == wks_type::integer || record.type == wks_type::number ||
                       record.type == wks_type::label || record.type == wks_type::formula;
  // A cell's body opens with a format byte, a 16-bit column and a 16-bit row, five bytes in all; a
  // shorter one has no address to read.
  if (!is_cell || record.body.size() < 5) return {};
  byte_reader body{bytes_of(record.body)};
  body.u8();
  const int col = body.u16();
  // The file counts rows from 0 and cell_name from 1: a column of 2 and a row of 0 give C1.
  const int row = body.u16() + 1;
  return cell_name({row, col});
}

/// Cut short anywhere, a file opens with the report of a read error and with every cell whose
/// record came whole before the cut, as the whole file gives it.
TEST_F(WksSamples, ACutFileKeepsTheCellsBeforeTheCut) {
  for (const std::string_view name : lotus_samples) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    ASSERT_TRUE(open(path)) << name;
    const std::string bytes = test::read_file(path);
    // The inputs are taken now, from the sheet of the whole file, because the first open() in the
    // loop below replaces that sheet.
    const std::vector<test::sample_record> records = test::whole_records(bytes);
    const std::vector<test::recorded_cell> cells = test::cells_of_one_record(
        records, cell_of, [this](const std::string& cell) { return input(cell); });

    // This gives about 150 cuts whatever the size: 4500 bytes make a step of 30. The lower bound
    // of 1 keeps the loop moving for files under 150 bytes.
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 150);
    for (std::size_t length = 1; length < bytes.size(); length += step) {
      EXPECT_FALSE(open(folder.write("cut.wk1", bytes.substr(0, length)))) << name << length;
      // The opening record takes six bytes: type, length and version, two each. Cut inside it, the
      // file cannot be recognised; from six bytes on, it is a Lotus file that ends too soon.
      EXPECT_TRUE(
          holds(screen.message_line, length < 6 ? "not WKS or WK1 file" : "file read error"))
          << name << " cut at " << length;
      for (const test::recorded_cell& cell : cells) {
        // A record that ends exactly at the cut is still whole. Leaving the loop here relies on
        // the ends rising in file order.
        if (cell.end > length) break;
        EXPECT_EQ(input(cell.name), cell.input)
            << name << " cut at " << length << ", " << cell.name;
      }
    }
  }
}

/// With bytes changed, a file gives a sheet, or a report of what is wrong; never a crash or a hang.
TEST_F(WksSamples, AChangedFileGivesASheetOrAReport) {
  // The fixed seed repeats the same changes on each run with the same C library, so a failure can
  // be reproduced.
  std::srand(7);
  std::vector<std::string_view> names{std::begin(lotus_samples), std::end(lotus_samples)};
  names.push_back("sjs_works3.wks");
  for (const std::string_view name : names) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    const std::string bytes = test::read_file(path);
    for (int round = 0; round < 300; ++round) {
      std::string changed = bytes;
      // A place may be drawn twice and a new byte may equal the old one, so up to four bytes
      // differ.
      for (int i = 0; i < 4; ++i) {
        changed[static_cast<std::size_t>(std::rand()) % changed.size()] =
            static_cast<char>(std::rand());
      }
      const bool opened = open(folder.write("changed.wk1", changed));
      // Either outcome is allowed, but they must agree: no message when the file opened, and a
      // message when it did not.
      EXPECT_EQ(screen.message_line.empty(), opened) << name << ": " << screen.message_line;
      // Ten of the 300 sheets are also saved, whatever they hold; the result is ignored, because
      // damaged content may well be unfit to save.
      if (round % 30 == 0) wks_write_sheet(sheet, folder.path("again.wk1"));
    }
  }
}

}  // namespace
