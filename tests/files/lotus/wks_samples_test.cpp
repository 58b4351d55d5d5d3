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

using namespace norvu;

using test::at;
using test::holds;

namespace {

class WksSamples : public test::file_fixture {
 protected:
  bool open(const std::string& path) {
    new_sheet();
    screen.message_line.clear();
    return wks_read_sheet(sheet, path);
  }

  /// The values of the sheet's cells, by name.
  std::map<std::string, std::string> shown_cells() {
    std::map<std::string, std::string> cells;
    for (const pool_mask pool : {pool_mask::constants, pool_mask::formulas}) {
      for (const cell_rec& cell : cell_iter_pool(sheet, pool)) {
        if (cell.in_table) cells[cell_name(cell.address())] = shown(cell_name(cell.address()));
      }
    }
    return cells;
  }
};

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
  EXPECT_EQ(wks_probe(path), std::nullopt);
}

TEST_F(WksSamples, EverySampleSavesAndOpensAgainWithTheSameTexts) {
  for (const std::string_view name :
       {"opf_test.wks", "opf_ksbase.wk1", "opf_pf.wk1", "sjs_write.wk1", "sjs_crlf_r9.wk1"}) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    ASSERT_TRUE(open(path)) << name << ": " << screen.message_line;
    const std::map<std::string, std::string> first = shown_cells();
    const std::string copy =
        folder.path(std::string{"copy"} + std::string{name.substr(name.find('.'))});
    ASSERT_TRUE(wks_write_sheet(sheet, copy)) << name << ": " << screen.message_line;
    ASSERT_TRUE(open(copy)) << name << ": " << screen.message_line;
    EXPECT_EQ(shown_cells(), first) << name;
  }
}

/// Cut short or with bytes changed, a file gives a report or a sheet, never a crash or a hang.
TEST_F(WksSamples, DamagedSamplesAreReadSafely) {
  const error_capture quiet;
  std::srand(7);
  for (const std::string_view name : {"opf_test.wks", "opf_ksbase.wk1", "opf_pf.wk1",
                                      "sjs_write.wk1", "sjs_crlf_r9.wk1", "sjs_works3.wks"}) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    const std::string bytes = test::read_file(path);
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 300);
    for (std::size_t length = 0; length < bytes.size(); length += step) {
      open(folder.write("cut.wk1", bytes.substr(0, length)));
    }
    for (int round = 0; round < 300; ++round) {
      std::string changed = bytes;
      for (int i = 0; i < 4; ++i) {
        changed[static_cast<std::size_t>(std::rand()) % changed.size()] =
            static_cast<char>(std::rand());
      }
      open(folder.write("changed.wk1", changed));
      if (round % 30 == 0) wks_write_sheet(sheet, folder.path("again.wk1"));
    }
  }
}

}  // namespace
