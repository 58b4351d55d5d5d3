#include <map>
#include <optional>
#include <vector>

#include "../file_fixture.h"
#include "engine/base/report.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sizes.h"
#include "files/codec/records.h"
#include "files/file_type.h"

using namespace norvu;

using test::at;
using test::holds;

namespace {

class XlsWrite : public test::file_fixture {
 protected:
  /// Saves the sheet and opens the file in a new one.
  bool reopen() {
    const std::string path = folder.path("a.xls");
    const error_capture capture;
    if (!file_write_sheet(sheet, path, file_type::xls)) {
      ADD_FAILURE() << "save: "
                    << (capture.reported() ? static_cast<int>(*capture.reported()) : -1);
      return false;
    }
    return open_as(path, file_type::xls);
  }
};

TEST_F(XlsWrite, FormulasComeBackWithTheirValues) {
  enter({{"A1", "=1"},
         {"A2", "=2"},
         {"A3", "=3"},
         {"B1", "=@SUM(A1..A3)"},
         {"B2", "=-2**2"},
         {"B3", "=1234567*A1"},
         {"B4", "=@PMT(100,0.1,12)"},
         {"B5", "=2**3**2"},
         {"B6", "=@INT(-2.5)+@MOD(-7,3)*10"},
         {"B7", "=@MATCH(2,A1..A3)"},
         {"B8", "=@FIND(\"b\",\"abc\",0)"}});
  std::vector<double> before;
  for (const char* cell : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"})
    before.push_back(number(cell));
  ASSERT_TRUE(reopen()) << reports();
  int i = 0;
  for (const char* cell : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"}) {
    EXPECT_EQ(number(cell), before[i++]) << cell << " " << input(cell);
    EXPECT_TRUE(input(cell).starts_with("=")) << cell;
  }
  EXPECT_NEAR(number("B4"), 14.6763315100287, 1e-12);
  EXPECT_EQ(number("B3"), 1234567);
  EXPECT_EQ(number("B2"), -4);
}

TEST_F(XlsWrite, LabelsWidthsAndNamesComeBack) {
  label("A1", R"(C:\DOS\PATH)");
  label("A2", "12x");
  col_set_width(sheet, 2, 1500);
  col_set_width(sheet, 3, 1257);
  col_set_width(sheet, 4, 1257);
  const int default_width = col_get_width(sheet, 5);
  enter({{"C1", "=5"}, {"C2", "=7"}});
  ASSERT_TRUE(range_name_define(sheet, "Totals", test::range("C1..C2")));
  cell_prop_set(sheet, test::range("A3..B4"), attr_kind::colors, {2, 5});
  enter("D1", "=@SUM(Totals)");
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_EQ(text("A1"), R"(C:\DOS\PATH)");
  EXPECT_EQ(text("A2"), "12x");
  EXPECT_EQ(col_get_width(sheet, 2), 1500);
  EXPECT_EQ(col_get_width(sheet, 4), 1257);
  EXPECT_EQ(col_get_width(sheet, 5), default_width);    // in 256ths of a character
  EXPECT_EQ(col_get_width(sheet, 300), default_width);  // beyond IV too
  EXPECT_EQ(number("D1"), 12);
  EXPECT_NE(range_name_lookup(sheet, "Totals"), nullptr);
  EXPECT_EQ(cell_get_attributes(sheet, at("B4")).colors.background, 5);
}

TEST_F(XlsWrite, ALabelThatNeedsItsQuoteCarriesThe123Prefix) {
  label("A1", "=x");
  label("A2", "plain");
  cell_prop_set(sheet, test::range("A1..A2"), attr_kind::justification,
                {static_cast<int>(cell_justification::right), 0});
  const std::string path = folder.path("a.xls");
  ASSERT_TRUE(file_write_sheet(sheet, path, file_type::xls)) << reports();

  const std::string file = test::read_file(path);
  std::vector<std::vector<std::uint8_t>> xfs;
  std::map<unsigned, unsigned> xf_of_row;
  record_stream records{bytes_of(file)};
  while (const std::optional<codec_record> record = records.next()) {
    if (record->type == 0x0443) xfs.emplace_back(record->body.begin(), record->body.end());
    if (record->type == 0x0204) xf_of_row[record->body[0]] = record->body[4];
  }
  ASSERT_EQ(xf_of_row.size(), 2U);
  const std::vector<std::uint8_t>& quoted = xfs.at(xf_of_row[0]);
  const std::vector<std::uint8_t>& plain = xfs.at(xf_of_row[1]);
  EXPECT_EQ(quoted[2] & 0x08, 0x08);
  EXPECT_EQ(quoted[4] & 0x07, 0);  // general alignment
  EXPECT_EQ(plain[2] & 0x08, 0);
  EXPECT_EQ(plain[4] & 0x07, 3);  // right

  new_sheet();
  ASSERT_TRUE(file_read_sheet(sheet, path, file_type::xls)) << reports();
  EXPECT_EQ(text("A1"), "=x");
  EXPECT_EQ(cell_get_attributes(sheet, at("A2")).justification, cell_justification::right);
}

TEST_F(XlsWrite, ARefusedFormulaBecomesALabel) {
  enter({{"A1", "=1"}, {"B1", "=@RATE(10,1,-5)"}, {"IW1", "=3"}});
  const std::string path = folder.path("a.xls");
  EXPECT_FALSE(file_write_sheet(sheet, path, file_type::xls));
  const std::string shown_reports = reports();
  new_sheet();
  ASSERT_TRUE(file_read_sheet(sheet, path, file_type::xls)) << reports();
  EXPECT_EQ(text("B1"), "=@RATE(10,1,-5)");
  EXPECT_EQ(text("IW1"), "<none>");
}

}  // namespace
