/*
 * Tests the WK3 reader and writer from several sides. The first tests fill a sheet, save it, open
 * the file again and compare cells, names, widths and colours with what went in. Sample files,
 * where they are present, are then opened whole, cut short and with single bytes changed, to see
 * what is kept and what is reported. The last tests feed hand-made bytes to the number and formula
 * decoders and whole hand-made files to the reader, so that reading is checked without help from
 * the writer.
 */
#include <filesystem>
#include <limits>
#include <vector>

#include "../file_fixture.h"
#include "../samples.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/file_type.h"
#include "files/wk3/formula_decode.h"
#include "files/wk3/numbers.h"
#include "files/wk3/wk3.h"

using namespace norvu;

using test::at;
using test::holds;

namespace {

class Wk3 : public test::file_fixture {
 protected:
  bool open(const std::string& path) { return open_as(path, file_type::wk3); }

  // The file is opened only if the write succeeded, so false can come from either step and an
  // older file is never read in its place.
  bool reopen() {
    const std::string path = folder.path("sheet.wk3");
    return file_write_sheet(sheet, path, file_type::wk3) && open(path);
  }
};

TEST_F(Wk3, FormulasComeBackWithTheirValues) {
  enter({{"A1", "=1"},
         {"A2", "=2"},
         {"A3", "=3"},
         {"B1", "=@SUM(A1..A3)"},
         {"B2", "=-2**2"},
         {"B3", "=1234567*A1"},
         {"B4", "=@PMT(100,0.1,12)"},
         {"B5", "=(-2)**2+2**3**2"},
         {"B6", "=@MATCH(2,A1..A3)"},
         {"B7", "=@GMEAN(A1..A3)"},
         {"B8", "=@DATE(1995,3,1)"}});
  // The values are taken before the save and later compared with EXPECT_EQ, so the file must give
  // back exactly the same doubles, not just close ones.
  const std::vector<std::string> cells = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
  std::vector<double> before;
  for (const std::string& cell : cells) before.push_back(number(cell));
  ASSERT_TRUE(reopen()) << reports();
  // One save makes two files: the companion lies beside the sheet, with the same stem.
  EXPECT_TRUE(std::filesystem::exists(folder.path("sheet.fm3")));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(number(cells[i]), before[i]) << cells[i] << " " << input(cells[i]);
    EXPECT_TRUE(input(cells[i]).starts_with("=")) << cells[i] << " " << input(cells[i]);
  }
  // Fixed results catch a value that was already wrong before the save. Here 100*0.1/(1-1.1^-12)
  // is 10/0.681369, about 14.6763.
  EXPECT_NEAR(number("B4"), 14.6763315100287, 1e-12);
  EXPECT_EQ(number("B3"), 1234567);
}

TEST_F(Wk3, LabelsNamesWidthsAndColoursComeBack) {
  label("A1", R"(C:\DOS)");
  label("A2", "right");
  cell_prop_set(sheet, test::range("A2..A2"), attr_kind::justification,
                {static_cast<int>(cell_justification::right), 0});
  // Only J3 of this range gets content. E3 stays empty, yet its background, the second of the two
  // numbers, must come back too.
  cell_prop_set(sheet, test::range("A3..J3"), attr_kind::colors, {2, 3});
  enter({{"J3", "=7"}, {"C1", "=5"}});
  // Columns count from 0, so 2 is column C.
  col_set_width(sheet, 2, 1400);
  ASSERT_TRUE(range_name_define(sheet, "Total", test::range("C1")));
  enter("D1", "=Total*2");
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_EQ(text("A1"), R"(C:\DOS)");
  EXPECT_EQ(cell_get_attributes(sheet, at("A2")).justification, cell_justification::right);
  EXPECT_EQ(cell_get_attributes(sheet, at("E3")).colors.background, 3);
  EXPECT_EQ(col_get_width(sheet, 2), 1400);
  EXPECT_EQ(number("D1"), 10);
  // The value 10 would also come from =C1*2; the input shows that the formula still refers to the
  // name.
  EXPECT_EQ(input("D1"), "=Total*2");
}

TEST_F(Wk3, StringsKeepTheirQuotesAndBackslashes) {
  // Raw strings keep the backslashes as typed. The string in A2 is C:\DOS" once its escapes are
  // resolved, which makes 7 characters.
  enter({{"A1", R"(="a\"b")"}, {"A2", R"(=@LENGTH("C:\\DOS\""))"}});
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_EQ(input("A1"), R"(="a\"b")");
  EXPECT_EQ(text("A1"), "a\"b");
  EXPECT_EQ(input("A2"), R"(=@LENGTH("C:\\DOS\""))");
  EXPECT_EQ(shown("A2"), "7");
}

// The label begins with = and is also aligned right. Its text comes back whole while the alignment
// comes back as left, so the text takes precedence.
TEST_F(Wk3, ALabelThatNeedsItsQuoteTakesTheQuotePrefix) {
  label("A1", "=x");
  cell_prop_set(sheet, test::range("A1"), attr_kind::justification,
                {static_cast<int>(cell_justification::right), 0});
  ASSERT_TRUE(reopen()) << reports();
  EXPECT_EQ(text("A1"), "=x");
  EXPECT_EQ(cell_get_attributes(sheet, at("A1")).justification, cell_justification::left);
}

// The name has 16 characters and comes back with its first 15. The formula in B1 still spells all
// 16, so it is kept as the label of its own text. The save returns false to tell of the loss, but
// the file it leaves is complete enough to open.
TEST_F(Wk3, AFormulaWithANameThatIsCutBecomesALabel) {
  enter("A1", "=2");
  ASSERT_TRUE(range_name_define(sheet, "SixteenLetters16", test::range("A1")));
  enter("B1", "=SixteenLetters16*3");
  EXPECT_FALSE(file_write_sheet(sheet, folder.path("a.wk3"), file_type::wk3));
  ASSERT_TRUE(open(folder.path("a.wk3")));
  EXPECT_EQ(text("B1"), "=SixteenLetters16*3");
  EXPECT_NE(range_name_lookup(sheet, "SixteenLetters1"), nullptr);
}

// Only a point in the last part of the path starts an extension: the one in "j.doe" is left alone
// and .fm3 is appended, while in "a.b.wk3" just the part after the last point is replaced.
TEST_F(Wk3, SaveNamesTheCompanionAfterTheLastPoint) {
  EXPECT_EQ(wk3_companion_path("j.doe/sheet"), "j.doe/sheet.fm3");
  EXPECT_EQ(wk3_companion_path("./a.b.wk3"), "./a.b.fm3");
}

TEST_F(Wk3, OpensTheSamples) {
  if (test::sample_path("sjs_crlf_r9.wk3").empty()) GTEST_SKIP() << "no samples";
  for (const char* name : {"sjs_crlf_r9.wk3", "opf_peytrend.wk3"}) {
    EXPECT_TRUE(open(test::sample_path(name))) << name << reports();
  }
}

constexpr std::string_view wk3_samples[] = {"sjs_crlf_r9.wk3", "opf_peytrend.wk3"};

/// The cell of a cell record of sheet 0; empty for other records.
std::string cell_of(const test::sample_record& record) {
  // Types 20 to 25 begin with a row of two bytes, a sheet byte and a column byte, so a shorter
  // body can't name a cell.
  if (record.type < 20 || record.type > 25 || record.body.size() < 4) return {};
  byte_reader body{bytes_of(record.body)};
  // Rows count from 0 in the file and from 1 in the sheet. Each read moves the reader on, so row,
  // sheet and column must be read in this order; the bytes 0, 0, 0, 1 give B1.
  const int row = body.u16() + 1;
  const unsigned sheet = body.u8();
  const int col = body.u8();
  return sheet == 0 ? cell_name({row, col}) : std::string{};
}

/// Cut short anywhere after its first record, a file opens with the report of a read error and
/// with every cell whose record came whole before the cut, as the whole file gives it.
TEST_F(Wk3, ACutFileKeepsTheCellsBeforeTheCut) {
  for (const std::string_view name : wk3_samples) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    ASSERT_TRUE(open(path)) << name;
    const std::string bytes = test::read_file(path);
    const std::vector<test::sample_record> records = test::whole_records(bytes);
    // The lambda reads the sheet that is open now, so the inputs must be gathered before the loop
    // opens the cut files.
    const std::vector<test::recorded_cell> cells = test::cells_of_one_record(
        records, cell_of, [this](const std::string& cell) { return input(cell); });

    // The added 1 keeps the step above zero for short files and limits the loop to at most 150
    // cuts for each sample.
    const std::size_t step = bytes.size() / 150 + 1;
    for (std::size_t length = records.front().end + 1; length < bytes.size(); length += step) {
      screen.message_line.clear();
      EXPECT_FALSE(open(folder.write("cut.wk3", bytes.substr(0, length)))) << name << length;
      EXPECT_TRUE(holds(screen.message_line, "reading record")) << name << " cut at " << length;
      for (const test::recorded_cell& cell : cells) {
        // A record that ends exactly at the cut is still whole. Leaving the loop here relies on
        // the cells standing in the order of their records.
        if (cell.end > length) break;
        EXPECT_EQ(input(cell.name), cell.input)
            << name << " cut at " << length << ", " << cell.name;
      }
    }
  }
}

/// The cells stay, but the formats and colours of the rows that are gone are lost.
TEST_F(Wk3, ACutCompanionIsReported) {
  const std::string path = test::sample_path("sjs_crlf_r9.wk3");
  if (path.empty()) GTEST_SKIP() << "no samples";
  ASSERT_TRUE(open(path));
  const std::string whole = input("B2");
  // Without a formula in B2 the comparison at the end could pass on an empty cell.
  ASSERT_TRUE(whole.starts_with("=")) << whole;
  const std::string formats = test::read_file(test::sample_path("sjs_crlf_r9.fm3"));
  const std::vector<test::sample_record> records = test::whole_records(formats);
  // Both copies get the stem "cut", because the companion is looked for under the name of the
  // sheet file.
  folder.write("cut.wk3", test::read_file(path));
  // The cut falls at the end of a record, so every record that remains is whole and only the
  // missing rest can cause the report.
  folder.write("cut.fm3", formats.substr(0, records[records.size() / 2].end));
  screen.message_line.clear();
  EXPECT_FALSE(open(folder.path("cut.wk3")));
  EXPECT_TRUE(holds(screen.message_line, "reading record"));
  EXPECT_EQ(input("B2"), whole);
  reports();
}

/// With a byte changed, a file gives a sheet, or a report of what is wrong; never a crash or a
/// hang.
TEST_F(Wk3, AChangedFileGivesASheetOrAReport) {
  for (const std::string_view name : wk3_samples) {
    const std::string path = test::sample_path(name);
    if (path.empty()) continue;
    std::string changed = test::read_file(path);
    // About 300 places are tried in each file, one changed byte at a time; the same XOR after the
    // check restores the byte.
    for (std::size_t at = 0; at < changed.size(); at += changed.size() / 300 + 1) {
      changed[at] = static_cast<char>(changed[at] ^ 0x5A);
      screen.message_line.clear();
      const std::string damaged = folder.write("damaged.wk3", changed);
      const bool opened = open(damaged);
      // A sheet that opens must leave no message, and one that fails must leave one, unless the
      // change made the file one that wk3_probe no longer recognizes.
      EXPECT_EQ(screen.message_line.empty(), opened || !wk3_probe(damaged))
          << name << " changed at " << at << ": " << screen.message_line;
      changed[at] = static_cast<char>(changed[at] ^ 0x5A);
    }
  }
  reports();
}

TEST(Wk3Numbers, ConvertExactly) {
  // The low bit chooses the form. 0x0014 is even and holds twice its number, 20/2 = 10; 0x0015 is
  // odd and goes through the scaled form.
  EXPECT_EQ(wk3_small_number(0x0015), 0.05);
  EXPECT_EQ(wk3_small_number(0x0014), 10);
  // The ten-byte extended format has more mantissa and exponent bits than a double, so the way
  // there and back must lose nothing.
  for (const double value : {0.1, -1234567.0, 1e-300, 6.02e23, 0.35}) {
    byte_writer out;
    wk3_write_extended(out, value);
    byte_reader in{out.view()};
    EXPECT_EQ(wk3_read_extended(in), value);
  }
}

TEST(Wk3Code, DecodesWithOurGrouping) {
  // The code is postfix. In the first case 5 pushes a small number (4, 0 is 4/2 = 2), 14 negates
  // it, the next 5 pushes 2, 19 raises to the power and 3 ends the formula. Parentheses in the
  // text must therefore come from the order of the codes. In the two date cases the years 1995 and
  // 95 both give 1995.
  const struct {
    std::vector<std::uint8_t> code;
    const char* text;
  } cases[] = {
      {{5, 4, 0, 14, 5, 4, 0, 19, 3}, "(-2)^2"},
      {{5, 4, 0, 5, 6, 0, 5, 4, 0, 19, 19, 3}, "2^(3^2)"},
      {{5, 4, 0, 5, 2, 0, 14, 19, 3}, "2^(-1)"},
      {{1, 3, 0, 0, 0, 0, 5, 4, 0, 5, 2, 0, 56, 3}, "@PMT(A1,2,1)"},
      {{2, 0x31, 0, 0, 0, 0, 2, 0, 0, 1, 80, 1, 3}, "@SUM(A$1..B3)"},
      {{5, 0x96, 0x0F, 5, 6, 0, 5, 2, 0, 54, 3}, "@DATE(1995,3,1)"},
      {{5, 0xBE, 0, 5, 6, 0, 5, 2, 0, 54, 3}, "@DATE(1995,3,1)"},
      {{6, 'q', '"', '\\', 0, 3}, R"("q\"\\")"},
  };
  for (const auto& [code, text] : cases) {
    const std::optional<std::string> decoded = wk3_formula_text(code, {});
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(*decoded, text);
  }
  // The reference has 1 in its sheet byte. A formula that points to another sheet gives no text at
  // all rather than a wrong address.
  EXPECT_FALSE(wk3_formula_text(std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 3}, {}));
}

}  // namespace

namespace {

// A record is its type and the length of its body, two bytes each, and then the body. The result
// is copied into a string because the writer ends with the function.
std::string record(unsigned type, const byte_writer& body) {
  byte_writer out;
  out.u16(type).u16(body.size()).bytes(body.view());
  return std::string{text_of(out.view())};
}

class Wk3Cells : public test::file_fixture {};

TEST_F(Wk3Cells, ErrAndNaBecomeTheFunctionsThatGiveThem) {
  byte_writer infinity;
  infinity.u16(0).u8(0).u8(1);
  wk3_write_extended(infinity, std::numeric_limits<double>::infinity());
  // Record 0 opens the file and record 1 ends it. Between them, 20 puts an error in A1, 21 an NA
  // in A2, and 23 the infinity in B1; the last 23 has sheet byte 1 and would land in A3 if that
  // byte were ignored.
  const std::string file = record(0, byte_writer{}.u16(0x1000).u16(4).zeros(22)) +
                           record(20, byte_writer{}.u16(0).u8(0).u8(0)) +
                           record(21, byte_writer{}.u16(1).u8(0).u8(0)) + record(23, infinity) +
                           record(23, byte_writer{}.u16(2).u8(1).u8(0).zeros(10)) +
                           record(1, byte_writer{});
  const std::string path = folder.write("errors.wk3", file);
  ASSERT_TRUE(file_check_type(sheet, path, file_type::wk3));
  file_read_sheet(sheet, path, file_type::wk3);
  EXPECT_EQ(input("A1"), "=@ERR");
  EXPECT_EQ(input("A2"), "=@NA");
  EXPECT_EQ(input("B1"), "=@ERR");
  EXPECT_EQ(text("A3"), "<none>");  // a cell of another sheet
}

TEST_F(Wk3Cells, ANameThatReadsAsACellGivesItsCells) {
  // Rows are given as the sheet counts them and stored one lower. Both corners lie in column A of
  // sheet 0.
  const auto user_range = [](std::string_view name, int first_row, int last_row) {
    return record(9, byte_writer{}
                         .u16(0)
                         .padded_text(name, 16)
                         .u16(first_row - 1)
                         .u8(0)
                         .u8(0)
                         .u16(last_row - 1)
                         .u8(0)
                         .u8(0));
  };
  const auto number_cell = [](int row, double value) {
    byte_writer body;
    body.u16(row - 1).u8(0).u8(0);
    wk3_write_extended(body, value);
    return record(23, body);
  };
  // The ten zero bytes stand where the formula's stored value belongs. The code after them pushes
  // the name with 7, sums one argument with 80 and ends with 3.
  const auto sum_of_name = [](int row, std::string_view name) {
    byte_writer body;
    body.u16(row - 1).u8(0).u8(1).zeros(10);
    body.u8(7).terminated_text(name).u8(80).u8(1).u8(3);
    return record(25, body);
  };
  const std::string file = record(0, byte_writer{}.u16(0x1000).u16(4).zeros(22)) +
                           user_range("Q1", 1, 2) + user_range("TWO", 2, 2) + number_cell(1, 1) +
                           number_cell(2, 2) + sum_of_name(1, "Q1") + sum_of_name(2, "TWO") +
                           record(1, byte_writer{});
  ASSERT_TRUE(open_as(folder.write("names.wk3", file), file_type::wk3)) << reports();
  // Q1 is also the address of a cell, so the range takes the place of the name, with absolute
  // addresses; TWO can't be mistaken and stays.
  EXPECT_EQ(input("B1"), "=@SUM($A$1..$A$2)");
  // The file stores 0 for this formula, so 1+2 = 3 shows that it was calculated again.
  EXPECT_EQ(shown("B1"), "3");
  EXPECT_EQ(input("B2"), "=@SUM(TWO)");
  EXPECT_EQ(shown("B2"), "2");
}

}  // namespace
