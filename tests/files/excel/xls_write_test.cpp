/*
 * Saves sheets as xls and checks the result from two sides: by reading the file into a new sheet,
 * and by walking its raw records for what our reader would not reveal, such as cached results,
 * font heights and alignment bits. Round trips go through reopen, which demands a save without
 * complaint and replaces the sheet, so anything to be compared must be taken from the old sheet
 * first. Tests of refused contents call file_write_sheet themselves, because a save that returns
 * false still leaves a file to read back. The record tests collect all bodies by type and follow
 * indexes from cell to XF to font.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>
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
    // The capture must exist before the save starts, so that it can tell which error was reported;
    // -1 is printed when there was none. After a failed save the old sheet stays, and the caller's
    // assertion ends the test.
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
  // The formulas are chosen for what a translation may change: sign against power in B2, the
  // grouping of powers in B5, rounding and remainder of negative numbers in B6, and in B3 a
  // constant too large for a two-byte integer.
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
  // These are numbers and not shown text, so the comparison after reopening is exact to the last
  // bit.
  std::vector<double> before;
  for (const char* cell : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"})
    before.push_back(number(cell));
  ASSERT_TRUE(reopen()) << reports();
  int i = 0;
  for (const char* cell : {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"}) {
    EXPECT_EQ(number(cell), before[i++]) << cell << " " << input(cell);
    EXPECT_TRUE(input(cell).starts_with("=")) << cell;
  }
  // Fixed values guard against an error that is the same before and after the save, which the loop
  // above cannot notice.
  EXPECT_NEAR(number("B4"), 14.6763315100287, 1e-12);
  EXPECT_EQ(number("B3"), 1234567);
  EXPECT_EQ(number("B2"), -4);
}

TEST_F(XlsWrite, LabelsWidthsAndNamesComeBack) {
  label("A1", R"(C:\DOS\PATH)");
  label("A2", "12x");
  col_set_width(sheet, 2, 1500);
  // D and E are neighbours of equal width; the check on E below makes sure that the second of the
  // two is kept as well.
  col_set_width(sheet, 3, 1257);
  col_set_width(sheet, 4, 1257);
  // F has no width of its own. Its width is read now because reopen destroys this sheet.
  const int default_width = col_get_width(sheet, 5);
  enter({{"C1", "=5"}, {"C2", "=7"}});
  ASSERT_TRUE(range_name_define(sheet, "Totals", test::range("C1..C2")));
  // A3..B4 holds no contents, so the check on B4 below shows that attributes of empty cells are
  // saved too.
  cell_prop_set(sheet, test::range("A3..B4"), attr_kind::colors, {2, 5});
  enter("D1", "=@SUM(Totals)");
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_EQ(text("A1"), R"(C:\DOS\PATH)");
  EXPECT_EQ(text("A2"), "12x");
  EXPECT_EQ(col_get_width(sheet, 2), 1500);
  EXPECT_EQ(col_get_width(sheet, 4), 1257);
  EXPECT_EQ(col_get_width(sheet, 5), default_width);  // in 256ths of a character
  // Beyond IV, which BIFF4 lacks, the file's default of whole characters.
  EXPECT_EQ(col_get_width(sheet, 300), 1200);
  EXPECT_EQ(number("D1"), 12);
  EXPECT_NE(range_name_lookup(sheet, "Totals"), nullptr);
  EXPECT_EQ(cell_get_attributes(sheet, at("B4")).colors.background, 5);
}

// Typed without its quote, =x would be a formula, so the writer marks A1 with bit 0x08 in the XF
// and leaves its alignment general, though right was asked for. A2 needs no mark and keeps
// alignment 3. Reading back must give A1 as text again.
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
  record_stream records{bytes_of(file), codec_records};
  while (const std::optional<codec_record> record = records.next()) {
    // The position in xfs is the index that cells use, so every XF must be collected, in file
    // order.
    if (record->type == 0x0443) xfs.emplace_back(record->body.begin(), record->body.end());
    // Only the low bytes of row and XF index are taken, which is enough for rows 0 and 1 as long
    // as the index stays below 256.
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

// A1 and A5 have no protection set and must come back open, like A2, which is expressly
// unprotected. Strong locking in A6 is checked only as locked or not.
TEST_F(XlsWrite, ProtectionAndRepeatingLabelsComeBack) {
  enter({{"A1", "=1"}, {"A2", "=2"}, {"A3", "=3"}, {"A4", "//r-="}, {"A5", "plain"}, {"A6", "=6"}});
  cell_prop_set(sheet, test::range("A2"), attr_kind::protection,
                {static_cast<int>(cell_protection::unprotected), 0});
  cell_prop_set(sheet, test::range("A3"), attr_kind::protection,
                {static_cast<int>(cell_protection::locked), 0});
  cell_prop_set(sheet, test::range("A6"), attr_kind::protection,
                {static_cast<int>(cell_protection::strongly_locked), 0});
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_FALSE(cell_protection_at(sheet, at("A1")));
  EXPECT_FALSE(cell_protection_at(sheet, at("A2")));
  EXPECT_TRUE(cell_protection_at(sheet, at("A3")));
  EXPECT_FALSE(cell_protection_at(sheet, at("A5")));
  EXPECT_TRUE(cell_protection_at(sheet, at("A6")));
  EXPECT_EQ(input("A4"), "//r-=");
  // The pattern of two characters is repeated six times to fill the 12 characters of the column.
  EXPECT_EQ(shown("A4"), "-=-=-=-=-=-=");
}

/// The records of a file, each by its type, in file order.
std::multimap<unsigned, std::vector<std::uint8_t>> records_of(const std::string& file) {
  std::multimap<unsigned, std::vector<std::uint8_t>> found;
  record_stream records{bytes_of(file), codec_records};
  while (const std::optional<codec_record> record = records.next()) {
    found.emplace(record->type,
                  std::vector<std::uint8_t>(record->body.begin(), record->body.end()));
  }
  return found;
}

std::vector<std::vector<std::uint8_t>> all_of(
    const std::multimap<unsigned, std::vector<std::uint8_t>>& records, unsigned type) {
  std::vector<std::vector<std::uint8_t>> bodies;
  // A multimap keeps equal keys in the order of insertion, so the bodies come out in file order
  // and can be indexed by XF or font number.
  const auto [first, last] = records.equal_range(type);
  for (auto it = first; it != last; ++it) bodies.push_back(it->second);
  return bodies;
}

// Joins two bytes, the low one first: F0 00 gives 240. A body that is too short throws instead of
// being read past its end.
unsigned u16_at(const std::vector<std::uint8_t>& body, std::size_t at) {
  return body.at(at) | body.at(at + 1) << 8U;
}

TEST_F(XlsWrite, OtherReadersFindFontsCachedResultsAndWidthsInTheirPlace) {
  enter({{"A1", "=1"}, {"A2", "=2"}, {"B1", "=@UPPER(\"x\")"}, {"B2", "=1/0"}});
  cell_prop_set(sheet, test::range("A2"), attr_kind::font_style,
                {static_cast<int>(cell_font_style::bold), 0});
  // Column 300 lies beyond the last column of the file, 255. Its width is set so that the COLINFO
  // check at the end has something to catch.
  col_set_width(sheet, 300, 2000);
  const std::string path = folder.path("a.xls");
  ASSERT_TRUE(file_write_sheet(sheet, path, file_type::xls)) << reports();
  const auto records = records_of(test::read_file(path));

  // Plain and bold cells of one size have fonts of one height, and none has font 0, which some
  // readers replace by a default of their own.
  const auto fonts = all_of(records, 0x0231);
  const auto xfs = all_of(records, 0x0443);
  std::set<unsigned> heights;
  for (const auto& cell : all_of(records, 0x0203)) {
    // A cell's XF index is at offset 4 of its body, and the XF's first byte is the font index.
    const unsigned font = xfs.at(u16_at(cell, 4)).at(0);
    ASSERT_NE(font, 0U);
    // Font numbers in this format skip 4, so numbers above it lie one place earlier in the list:
    // font 5 is the fifth record, at position 4.
    heights.insert(u16_at(fonts.at(font > 4 ? font - 1 : font), 0));
  }
  EXPECT_EQ(heights, std::set<unsigned>{240});

  // A text and an error are cached as 0.
  const auto formulas = all_of(records, 0x0406);
  // Only B1 and B2 are formula records. A1 and A2, though entered with =, hold plain constants and
  // are saved as numbers.
  ASSERT_EQ(formulas.size(), 2U);
  for (const auto& formula : formulas) {
    // The cached result takes the eight bytes after row, column and XF index, which fill the first
    // six.
    EXPECT_EQ(std::vector<std::uint8_t>(formula.begin() + 6, formula.begin() + 14),
              std::vector<std::uint8_t>(8, 0));
  }

  // No COLINFO beyond IV.
  for (const auto& info : all_of(records, 0x007D)) EXPECT_LE(u16_at(info, 2), 255U);
}

TEST_F(XlsWrite, LogicQuotesAndPaymentsComeBackAsTyped) {
  const struct {
    const char* cell;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"B1", "=!A1", "0"},  // Excel's NOT, AND and OR answer 0 or 1 as our operators do
      {"B2", "=A1&&1", "1"},
      {"B3", "=!(A1||0)", "0"},
      {"B4", R"(="a\"b")", "a\"b"},
      {"B5", R"(="C:\\DOS")", R"(C:\DOS)"},
      {"B6", "=-@PMT(100,0.1,12)", "-14.676"},
  };
  // With A1 = 2, !A1 is 0, A1&&1 is 1 and !(A1||0) is 0, so an operator that passed on its operand
  // instead of 0 or 1 would show.
  enter("A1", "=2");
  for (const auto& [cell, typed, shown_text] : cases) enter(cell, typed);
  enter("C1", "=@NOT(A1)");  // ours answers -1 here, which no function of Excel's does
  const std::string path = folder.path("a.xls");
  EXPECT_FALSE(file_write_sheet(sheet, path, file_type::xls));
  EXPECT_TRUE(holds(screen.message_line, "Cell C1, unsupported function reference"));

  // Held in a variable because payment points into it. Rows count from 0, so the body that starts
  // with 5 is the one of B6. Its tokens end the body, and a minus after the call would displace
  // the four bytes compared.
  const auto formulas = all_of(records_of(test::read_file(path)), 0x0406);
  const auto payment =
      std::ranges::find_if(formulas, [](const auto& body) { return body[0] == 5; });
  ASSERT_NE(payment, formulas.end());
  EXPECT_EQ(std::vector<std::uint8_t>(payment->end() - 4, payment->end()),
            (std::vector<std::uint8_t>{0x42, 3, 59, 0}));  // the call's own sign, no minus after

  new_sheet();
  ASSERT_TRUE(file_read_sheet(sheet, path, file_type::xls)) << reports();
  for (const auto& [cell, typed, shown_text] : cases) {
    EXPECT_EQ(input(cell), typed);
    // Only the beginning is compared, since the cell may show more decimals of the payment than
    // the table gives.
    EXPECT_TRUE(shown(cell).starts_with(shown_text)) << cell << " shows " << shown(cell);
  }
  EXPECT_EQ(text("C1"), "=@NOT(A1)");
}

// The name has 21 characters. It is left out and not shortened, and B1, which uses it, is saved as
// a label with its own text. The short name and B2, with 1 + 2 = 3, are unaffected.
TEST_F(XlsWrite, ANameTooLongForTheFileIsReportedWithItsFormulas) {
  enter({{"A1", "=1"}, {"A2", "=2"}});
  ASSERT_TRUE(range_name_define(sheet, "Twenty_one_characters", test::range("A1..A2")));
  ASSERT_TRUE(range_name_define(sheet, "Short", test::range("A1..A2")));
  enter({{"B1", "=@SUM(Twenty_one_characters)"}, {"B2", "=@SUM(Short)"}});
  const std::string path = folder.path("a.xls");
  EXPECT_FALSE(file_write_sheet(sheet, path, file_type::xls));
  EXPECT_TRUE(
      holds(screen.message_line, "range name is longer than 19 characters: Twenty_one_characters"));
  new_sheet();
  ASSERT_TRUE(file_read_sheet(sheet, path, file_type::xls)) << reports();
  EXPECT_EQ(text("B1"), "=@SUM(Twenty_one_characters)");
  EXPECT_EQ(number("B2"), 3);
  EXPECT_EQ(range_name_lookup(sheet, "Twenty_one_characters"), nullptr);
}

TEST_F(XlsWrite, ARefusedFormulaBecomesALabel) {
  // RATE has its formula refused and comes back as text. IW is the 257th column, one beyond IV, so
  // there is no place for its cell and nothing is found there after reading.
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
