/*
 * Tests the xls reader with sample files, with small files built byte by byte, and with token
 * lists handed straight to the formula decoder. Tests that need one sample skip themselves when it
 * is absent. For the built files, record puts a header before a body, the label and formula
 * helpers build their bodies on it, and the joined records are written to the scratch folder and
 * read into a new sheet. The damage test compares the edit lines of a damaged file with those of
 * the whole one, and uses the ends of records to tell a clean cut from a broken one.
 */
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "../file_fixture.h"
#include "../samples.h"
#include "engine/base/bytes.h"
#include "engine/display/cell_text.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "files/codec/records.h"
#include "files/excel/cell_reader.h"
#include "files/excel/formula_decode.h"
#include "files/file_type.h"

using namespace norvu;

using test::at;
using test::holds;

namespace {

class XlsRead : public test::file_fixture {
 protected:
  // Starts from a new sheet each time and checks the type before it reads. A test that wants to
  // read into a sheet with cells calls file_read_sheet itself.
  bool open(const std::string& path) { return open_as(path, file_type::xls); }

  /// The edit line of every cell with contents, by the cell's name.
  std::map<std::string, std::string> contents() {
    std::map<std::string, std::string> found;
    for (const cell_rec& cell : cell_iter_pool(sheet, pool_mask::values)) {
      found[cell_name(cell.address())] = cell_input_text(&cell);
    }
    return found;
  }
};

TEST_F(XlsRead, TakesTheValuesOfABiff4Sample) {
  const std::string path = test::sample_path("edr_biff4.xls");
  if (path.empty()) GTEST_SKIP() << "no samples";
  // The streamed reports() runs only when the assertion fails, so a successful open leaves the
  // dialogs in place.
  ASSERT_TRUE(open(path)) << reports();
  EXPECT_NEAR(number("D1"), 14.7543176023568, 1e-12);
  EXPECT_NEAR(number("E1"), 21.0410757253369, 1e-12);
  EXPECT_FALSE(sheet_is_modified(sheet));

  // A host's import into a sheet with cells changes it.
  sheet_set_modified(sheet, false);
  ASSERT_TRUE(file_read_sheet(sheet, path, file_type::xls));
  EXPECT_TRUE(sheet_is_modified(sheet));
}

// Builds the four header bytes, type and then body length, each with the low byte first: type
// 0x0409 with a body of 6 bytes begins 09 04 06 00. The length has 16 bits, so a body must stay
// below 65536 bytes.
std::string record(unsigned type, const std::string& body) {
  const std::string header{static_cast<char>(type & 0xFF), static_cast<char>(type >> 8),
                           static_cast<char>(body.size() & 0xFF),
                           static_cast<char>(body.size() >> 8)};
  return header + body;
}

// The body is row, column 0, XF index and text length in two bytes each, then the text. Only the
// low bytes are filled in, so rows, indexes and lengths must be small: row 1, XF 1 and "12.5" give
// 1 0 0 0 1 0 4 0 and four characters.
std::string label_record(char row, char xf, const std::string& text) {
  return record(0x0204, std::string{row, 0, 0, 0, xf, 0, static_cast<char>(text.size()), 0} + text);
}

// A cell names its XF by position, so the prefixed one, written first, is 0 and the plain one is
// 1. Both cells hold the same text; only bit 0x08 in byte 2 of the XF keeps A1 a label, while A2
// becomes the number 12.5.
TEST_F(XlsRead, ALabelWithThe123PrefixStaysALabel) {
  std::string prefixed(12, '\0'), plain(12, '\0');
  prefixed[2] = 0x09;  // locked, typed with a label prefix
  plain[2] = 0x01;
  const std::string file = record(0x0409, std::string(6, '\0')) + record(0x0443, prefixed) +
                           record(0x0443, plain) + label_record(0, 0, "12.5") +
                           label_record(1, 1, "12.5") + record(0x000A, "");
  new_sheet();
  ASSERT_TRUE(file_read_sheet(sheet, folder.write("prefix.xls", file), file_type::xls))
      << reports();
  EXPECT_EQ(text("A1"), "12.5");
  EXPECT_EQ(number("A2"), 12.5);
}

TEST_F(XlsRead, NamesTheVersionOfAnOlderFile) {
  const std::string path = test::sample_path("edr_biff3.xls");
  if (path.empty()) GTEST_SKIP() << "no samples";
  EXPECT_FALSE(open(path));
  EXPECT_TRUE(holds(reports(), "Version 4 required; Version 3 detected."));
}

/// Where each record of a file ends.
std::set<std::size_t> record_ends(const std::string& file) {
  std::set<std::size_t> ends;
  record_stream records{bytes_of(file), codec_records};
  while (const std::optional<codec_record> record = records.next()) {
    // The 4 is the header that the body size leaves out: a record at 0 with a body of 6 bytes ends
    // at 10. Offset 0 itself is never in the set, so the damage test expects an empty file to
    // fail.
    ends.insert(record->position + 4 + record->body.size());
  }
  return ends;
}

TEST_F(XlsRead, ADamagedSampleKeepsWhatWasWholeAndSaysWhatWasNot) {
  // A complaint may stand on the message line or in a dialog, and either one counts.
  const auto told = [&] {
    const bool any = !screen.message_line.empty() || !reports().empty();
    screen.message_line.clear();
    return any;
  };
  for (const char* name : {"edr_biff4.xls", "sjs_crlf_biff4.xls", "xlrd_biff4_no_format.xls"}) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    ASSERT_TRUE(open(path)) << reports();
    const std::map<std::string, std::string> whole = contents();
    const std::string bytes = test::read_file(path);
    const std::set<std::size_t> ends = record_ends(bytes);
    // Each offset costs two reads, one of a cut file and one of a changed file, so the loop
    // samples every 97th byte.
    for (std::size_t at = 0; at < bytes.size(); at += 97) {
      SCOPED_TRACE(std::string{name} + " damaged at " + std::to_string(at));
      // Cut short: what was read is as in the whole file, and a record cut in two is reported.
      const bool read = open(folder.write("cut.xls", bytes.substr(0, at)));
      // A cut exactly between two records leaves only whole records, so neither success nor
      // failure is demanded there; the cells are still compared below.
      if (!ends.contains(at)) {
        EXPECT_FALSE(read);
        EXPECT_TRUE(told());
      }
      // The lookup with at throws for a cell that the whole file lacks, so a cut file may lose
      // cells but neither invent nor alter one.
      for (const auto& [cell, text] : contents()) EXPECT_EQ(whole.at(cell), text) << cell;
      told();

      std::string changed = bytes;
      // XOR with a nonzero constant always gives a different byte. The result may still be a
      // readable file with other values, so only a failed read has to come with a message.
      changed[at] = static_cast<char>(changed[at] ^ 0x5A);
      if (!open(folder.write("changed.xls", changed))) {
        EXPECT_TRUE(told());
      }
      told();
    }
  }
}

// Row, column and XF index take six bytes, the cached result the next eight, then come two more
// bytes, the token length and the tokens. The length is one byte here, so the token list must be
// short.
std::string formula_record(char row, double value, const std::string& tokens) {
  std::string cached(8, '\0');
  std::memcpy(cached.data(), &value, sizeof value);
  return record(0x0406, std::string{row, 0, 0, 0, 0, 0} + cached +
                            std::string{2, 0, static_cast<char>(tokens.size()), 0} + tokens);
}

// A1 holds 2, and each formula below it takes another path. The first decodes to =!2 and gives 0.
// The second uses a name of 24 characters, which the reader cuts to 19. The third needs the range
// operator, for which we have no counterpart, so the cell keeps its cached 7 and the read returns
// false, though the other cells are filled.
TEST_F(XlsRead, FormulasTakeOurMeaningOrKeepTheirValue) {
  const std::string long_name = "Twenty_five_characters_x";
  const std::string name =
      record(0x0218, std::string{0, 0, 0, static_cast<char>(long_name.size()), 4, 0} + long_name +
                         std::string{0x2C, 0, 0, 0});
  const std::string file =
      record(0x0409, std::string(6, '\0')) + name +
      record(0x0203, std::string{0, 0, 0, 0, 0, 0} + std::string{0, 0, 0, 0, 0, 0, 0, 0x40}) +
      formula_record(1, 0, {0x1E, 2, 0, 0x41, 38, 0}) +             // NOT(2)
      formula_record(2, 2, {0x23, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +  // the long name
      formula_record(3, 7, {0x44, 0, 0, 0, 0x44, 1, 0, 0, 0x11}) +  // $A$1:$A$2
      record(0x000A, "");
  new_sheet();
  EXPECT_FALSE(file_read_sheet(sheet, folder.write("f.xls", file), file_type::xls));
  EXPECT_EQ(screen.message_line, "ERROR: xls file error Cell A4, unsupported function reference");
  EXPECT_EQ(input("A2"), "=!2");
  EXPECT_EQ(number("A2"), 0);
  EXPECT_EQ(input("A3"), "=" + long_name.substr(0, 19));
  EXPECT_EQ(number("A3"), 2);
  EXPECT_EQ(input("A4"), "=7");
}

// Tokens come in postfix order, operands before their operator, and the decoder must add
// parentheses where our grouping differs. For 2, 1, 0x13, 0x07 the minus takes the 1 and the power
// takes both, giving 2^(-1). A minus before the second operand gives (-2)^2, and one after the
// power gives -2^2. Years differ as well: @YEAR gets 1900 added, and a constant year 95 becomes
// 1995, while -5 stays.
TEST(XlsTokens, DecodeWithOurGrouping) {
  const struct {
    std::vector<std::uint8_t> tokens;
    const char* text;
  } cases[] = {
      {{0x25, 0, 0xC0, 1, 0xC0, 0, 1, 0x42, 1, 4, 0}, "@SUM(A1..B2)"},
      {{0x1E, 2, 0, 0x13, 0x1E, 2, 0, 0x07}, "(-2)^2"},
      {{0x1E, 2, 0, 0x1E, 2, 0, 0x07, 0x13}, "-2^2"},
      {{0x1E, 2, 0, 0x1E, 3, 0, 0x1E, 2, 0, 0x07, 0x07}, "2^(3^2)"},
      {{0x1E, 2, 0, 0x1E, 1, 0, 0x13, 0x07}, "2^(-1)"},
      {{0x1E, 2, 0, 0x44, 0, 0xC0, 0, 0x41, 69, 0, 0x05}, "2*(@YEAR(A1)+1900)"},
      {{0x1E, 95, 0, 0x1E, 3, 0, 0x1E, 1, 0, 0x41, 65, 0}, "@DATE(1995,3,1)"},
      {{0x1E, 5, 0, 0x13, 0x1E, 3, 0, 0x1E, 1, 0, 0x41, 65, 0}, "@DATE(-5,3,1)"},
      {{0x1D, 1}, "@TRUE"},
      {{0x29, 7, 0, 0x44, 0, 0xC0, 0, 0x1E, 1, 0, 0x03}, "A1+1"},  // a memory token is passed over
      {{0x2A, 0, 0, 0, 0x1E, 1, 0, 0x03}, "??+1"},                 // a deleted cell
      {{0x1C, 7}, "#DIV/0!"},
      {{0x25, 0, 0, 1, 0, 0, 1}, "$A$1..$B$2"},
      {{0x1F, 0, 0, 0, 0x80, 0x87, 0xD6, 0x32, 0x41}, "1234567.5"},
      {{0x1E, 7, 0, 0x1E, 2, 0, 0x42, 2, 197, 0}, "@INT(7,2)"},
      {{0x17, 3, 'a', '"', '\\'}, R"("a\"\\")"},
      // Excel's logic answers 0 or 1, as our operators do; over a range only our function goes.
      {{0x1E, 2, 0, 0x41, 38, 0}, "#NOT#2"},
      {{0x1E, 1, 0, 0x1E, 2, 0, 0x1E, 3, 0, 0x03, 0x42, 2, 36, 0}, "1#AND#2+3"},
      {{0x1E, 0, 0, 0x44, 0, 0xC0, 0, 0x1E, 1, 0, 0x42, 3, 37, 0}, "0#OR#A1#OR#1"},
      {{0x44, 0, 0xC0, 0, 0x42, 1, 36, 0}, "A1<>0"},
      {{0x25, 0, 0xC0, 2, 0xC0, 0, 0, 0x42, 1, 36, 0}, "@AND(A1..A3)"},
      // Reference operators and arrays have no counterpart of ours; the text says what they are.
      {{0x44, 0, 0xC0, 0, 0x44, 1, 0xC0, 1, 0x11}, "A1:B2"},
      {{0x44, 0, 0xC0, 0, 0x44, 1, 0xC0, 1, 0x0F}, "A1 B2"},
      {{0x44, 0, 0xC0, 0, 0x44, 1, 0xC0, 1, 0x10}, "A1,B2"},
      {{0x20, 0, 0, 0, 0, 0, 0, 0}, "{}"},
      {{0x01, 0, 0, 0, 0, 0x1E, 1, 0}, "1"},
  };
  for (const auto& [tokens, text] : cases) {
    const std::optional<xls_decoded> decoded = xls_formula_text(tokens, {});
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(decoded->text, text);
  }
  // Both lists ask for operands that were never pushed: 0x03 adds two values, and the call
  // announces three arguments. The decoder must return nothing.
  EXPECT_FALSE(xls_formula_text(std::vector<std::uint8_t>{0x03}, {}));
  EXPECT_FALSE(xls_formula_text(std::vector<std::uint8_t>{0x42, 3, 60, 0}, {}));
}

TEST(XlsTokens, RkValuesAreDividedExactly) {
  // The low two bits are flags, 2 for an integer and 1 for division by 100; the value sits above
  // them. 35 is stored as 35 * 4 + 3 = 143 and must give 35 / 100. The comparison is exact, so
  // multiplying by 0.01 would fail: it gives the next double above 0.35.
  EXPECT_EQ(xls_rk_value(static_cast<std::uint32_t>(-5) << 2 | 2), -5);
  EXPECT_EQ(xls_rk_value(static_cast<std::uint32_t>(-5) << 2 | 3), -0.05);
  EXPECT_EQ(xls_rk_value(35U << 2 | 3), 0.35);
}

}  // namespace
