// A sheet saved in Excel's format through the Save dialog opens again as it was typed.

#include <set>
#include <vector>

#include "engine/base/bytes.h"
#include "files/codec/records.h"
#include "support/x_fixture.h"

using namespace norvu;

namespace {

class XlsFiles : public test::x_fixture {
 protected:
  static void save_as_xls(test::norvu_run& norvu, std::string_view name) {
    norvu.choose({"fileB", "saveAsB"});
    norvu.choose({"saveTypeOM*OptionButton", "saveXlsB"});
    norvu.fill("saveDialog*Text", name);
    norvu.click("saveDialog*OK");
  }
};

TEST_F(XlsFiles, FormulasLabelsAndUnprotectedCellsComeBack) {
  auto& norvu = start();
  norvu.enter("A1", "2");
  norvu.enter("A2", "=!A1");
  norvu.enter("A3", "=A1&&1");
  norvu.enter("A4", R"(="a\"b")");
  norvu.enter("A5", "//r-=");
  save_as_xls(norvu, "t.xls");
  EXPECT_EQ(norvu.message(), "sheet saved to t.xls");

  auto& again = start({"-xrm", "*protectionEnabled: True", "t.xls"});
  EXPECT_EQ(again.input_of("A2"), "=!A1");
  EXPECT_EQ(again.shown("A2"), "0");
  EXPECT_EQ(again.shown("A3"), "1");
  EXPECT_EQ(again.input_of("A4"), R"(="a\"b")");
  EXPECT_EQ(again.shown("A4"), R"(a"b)");
  EXPECT_EQ(again.input_of("A5"), "//r-=");
  again.enter("A1", "0");  // the cells were not locked, and Check Protection is on
  EXPECT_EQ(again.message(), "");
  EXPECT_EQ(again.shown("A2"), "1");
  EXPECT_EQ(again.shown("A3"), "0");
}

TEST_F(XlsFiles, BoldAndPlainCellsOfOneSizeHaveFontsOfOneHeight) {
  auto& norvu = start();
  norvu.enter("A1", "1");
  norvu.enter("A2", "2");
  norvu.click_cell("A2");
  norvu.click("tbBoldB");
  save_as_xls(norvu, "t.xls");

  const std::string file = folder.read("t.xls");
  std::vector<std::vector<std::uint8_t>> fonts, xfs;
  std::vector<unsigned> cell_xfs;
  record_stream records{bytes_of(file), codec_records};
  while (const std::optional<codec_record> record = records.next()) {
    const std::vector<std::uint8_t> body(record->body.begin(), record->body.end());
    if (record->type == 0x0231) fonts.push_back(body);
    if (record->type == 0x0443) xfs.push_back(body);
    if (record->type == 0x0203) cell_xfs.push_back(body.at(4) | body.at(5) << 8U);
  }
  ASSERT_EQ(cell_xfs.size(), 2U);
  std::set<unsigned> heights, bold;
  for (const unsigned xf : cell_xfs) {
    // Font 0 is the Normal style's, which some readers replace by their own default.
    const unsigned font = xfs.at(xf).at(0);
    ASSERT_NE(font, 0U);
    const std::vector<std::uint8_t>& row = fonts.at(font > 4 ? font - 1 : font);
    heights.insert(row.at(0) | row.at(1) << 8U);
    bold.insert(row.at(2) & 1U);
  }
  EXPECT_EQ(heights, std::set<unsigned>{240});
  EXPECT_EQ(bold, (std::set<unsigned>{0, 1}));
}

}  // namespace
