/*
 * Checks saving a sheet as a WKS or WK1 file and reading it back. Most tests fill a sheet, call
 * save_and_open and compare inputs, values and attributes with what was there before. Since open()
 * replaces the sheet, anything to be compared later must be taken before that call. Other tests
 * read files put together byte by byte with wk1_file, for content that saving does not produce, or
 * look at the report and the files left after a failure.
 */
#include "files/lotus/wks.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "../file_fixture.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "files/file_type.h"

using namespace norvu;

using test::at;
using test::holds;
using test::range;

namespace {

// Takes pairs of digits with one character between them: "07 03" gives the bytes 7 and 3. It
// returns a writer, so that its view can be appended to a record.
byte_writer unhex_bytes(std::string_view text) {
  byte_writer bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
    bytes.u8(std::stoul(std::string{text.substr(i, 2)}, nullptr, 16));
  }
  return bytes;
}

class Wks : public test::file_fixture {
 protected:
  // The extension of the name chooses the version. A failed save marks the test as failed but
  // still returns the path, so the steps after it run too.
  std::string save(std::string_view name = "sheet.wk1") {
    const std::string path = folder.path(name);
    EXPECT_TRUE(wks_write_sheet(sheet, path)) << screen.message_line;
    return path;
  }

  bool open(const std::string& path) {
    new_sheet();
    // An empty message line after a read then means that this read had nothing to report.
    screen.message_line.clear();
    return wks_read_sheet(sheet, path);
  }

  // From here on the fixture's sheet is the one read from the file, and the sheet that was saved
  // is gone.
  void save_and_open(std::string_view name = "sheet.wk1") {
    EXPECT_TRUE(open(save(name))) << screen.message_line;
  }

  cell_attrs attrs(std::string_view cell) { return cell_get_attributes(sheet, at(cell)); }
};

TEST_F(Wks, FormulasComeBackWithTheirValuesInBothVersions) {
  struct formula_case {
    std::string_view typed;
    std::string_view reopened;  ///< as the edit line shows it
  };
  // Where the two texts differ, the reader has added parentheses that show the grouping. Powers
  // group from the left, so 2**3**2 returns as (2**3)**2. The minus is applied after the power,
  // and & binds more loosely than ==, so "c"=="abc" is grouped first.
  const formula_case cases[] = {
      {"=@SUM(A1..A3)", "=@SUM(A1..A3)"},
      {"=-2**2", "=-(2**2)"},
      {"=1234567*A1", "=1234567*A1"},
      {"=@PMT(100,0.1,12)", "=@PMT(100,0.1,12)"},
      {"=2**3**2", "=(2**3)**2"},
      {"=(A1+A2)*A3", "=(A1+A2)*A3"},
      {"=-(A1+A2)*A3", "=-(A1+A2)*A3"},
      {"=$A$1+A$2+$A3", "=$A$1+A$2+$A3"},
      {"=@LENGTH(\"a\\\"b\\\\c\")", "=@LENGTH(\"a\\\"b\\\\c\")"},
      {"=\"ab\"&\"c\"==\"abc\"", "=\"ab\"&(\"c\"==\"abc\")"},
      {"=(\"ab\"&\"c\")==\"abc\"", "=(\"ab\"&\"c\")==\"abc\""},
      {"=!(A1==2) && A2>1", "=!(A1==2)&&A2>1"},
      {"=A1<2 || A2>2 && A3>3", "=A1<2||(A2>2&&A3>3)"},
      {"=0.1+1e+300", "=0.1+1e+300"},
      {"=32767+32768+1.5", "=32767+32768+1.5"},
      {"=@IF(A1<A2,@ROUND(2.345,2),0)", "=@IF(A1<A2,@ROUND(2.345,2),0)"},
      {"=@ISERR(A1)", "=@ISERR(A1)"},
      {"=(A1==B1)==C1", "=(A1==B1)==C1"},
  };
  // The two names differ only in the extension, so the same formulas pass through WK1 and then
  // WKS.
  for (const std::string_view name : {"sheet.wk1", "sheet.wks"}) {
    new_sheet();
    enter({{"A1", "1"}, {"A2", "2"}, {"A3", "3"}});
    std::vector<std::string> before;
    for (int row = 1; const formula_case& formula : cases) {
      enter(cell_name({row, 2}), formula.typed);
      // The row goes up at its last use in the loop body, so that the line above still enters the
      // formula in the same row.
      before.push_back(shown(cell_name({row++, 2})));
    }
    save_and_open(name);
    for (int row = 1; const formula_case& formula : cases) {
      const std::string cell = cell_name({row, 2});
      EXPECT_EQ(input(cell), formula.reopened) << name << " " << cell;
      // Rows count from 1 and the vector from 0: C1 is compared with before[0].
      EXPECT_EQ(shown(cell), before[row++ - 1]) << name << " " << cell;
    }
    // Comparing before with after would miss a value that is wrong both times, so a few are also
    // checked against known results: 1+2+3 is 6, and -(2**2) is -4.
    EXPECT_EQ(shown("C1"), "6");
    EXPECT_EQ(shown("C2"), "-4");
    EXPECT_EQ(shown("C3"), "1234567");
    EXPECT_NEAR(number("C4"), 14.6763315100287, 1e-13);
  }
}

TEST_F(Wks, EveryFunctionOfTheFormatComesBackWithItsValue) {
  // The calls go into column D, outside the ranges they use, which reach no further than C3, so no
  // call depends on itself.
  const std::string_view calls[] = {
      "@ABS(-2)",
      "@INT(-2.5)",
      "@SQRT(2)",
      "@LOG(20)",
      "@LN(3)",
      "@PI",
      "@SIN(1)",
      "@COS(1)",
      "@TAN(1)",
      "@ATAN2(1,2)",
      "@ATAN(1)",
      "@ASIN(0.5)",
      "@ACOS(0.5)",
      "@EXP(1)",
      "@MOD(-7,3)",
      "@CHOOSE(2,4,5,6)",
      "@ISNA(A1)",
      "@FALSE",
      "@TRUE",
      "@DATE(1995,3,1)",
      "@PMT(100,0.1,12)",
      "@PV(10,0.1,5)",
      "@FV(10,0.1,5)",
      "@IF(A1>1,2,3)",
      "@DAY(34759)",
      "@MONTH(34759)",
      "@YEAR(34759)",
      "@ROUND(2.345,2)",
      "@TIME(12,30,15)",
      "@HOUR(0.75)",
      "@MINUTE(0.7512)",
      "@SECOND(0.7512)",
      "@ISNUMBER(A1)",
      "@ISSTRING(A4)",
      "@LENGTH(A4)",
      "@VALUE(\"12.5\")",
      "@STRING(2.5,2)",
      "@MID(A4,1,2)",
      "@CHAR(65)",
      "@CODE(A4)",
      "@FIND(\"l\",A4,0)",
      "@DATEVALUE(\"01-Mar-95\")",
      "@TIMEVALUE(\"12:30:00\")",
      "@SUM(A1..A3)",
      "@AVG(A1..A3)",
      "@COUNT(A1..A4)",
      "@MIN(A1..A3)",
      "@MAX(A1..A3)",
      "@VLOOKUP(2,A1..B3,1)",
      "@NPV(0.1,A1..A3)",
      "@VAR(A1..A3)",
      "@STD(A1..A3)",
      "@IRR(0.1,B1..B3)",
      "@HLOOKUP(2,A1..C2,1)",
      "@COLS(A1..C2)",
      "@ROWS(A1..C2)",
      "@REPEAT(\"ab\",3)",
      "@UPPER(A4)",
      "@LOWER(A4)",
      "@LEFT(A4,2)",
      "@RIGHT(A4,2)",
      "@REPLACE(A4,1,2,\"x\")",
      "@PROPER(A4)",
      "@TRIM(\" a  b \")",
      "@CLEAN(A4)",
      "@S(A4)",
      "@N(A1)",
      "@EXACT(A4,\"hello\")",
      "@@(\"A2\")",
      "@RATE(2000,1000,8)",
      "@TERM(100,0.1,1000)",
      "@CTERM(0.1,2000,1000)",
      "@SLN(1000,100,5)",
      "@SYD(1000,100,5,1)",
      "@DDB(1000,100,5,1)",
      "@INDEX(A1..C3,1,2)",
  };
  for (const std::string_view name : {"sheet.wk1", "sheet.wks"}) {
    new_sheet();
    // Column B serves @IRR with a payment of 10 followed by returns of 6 and 7; A4 holds the word
    // for the text functions.
    enter({{"A1", "1"}, {"A2", "2"}, {"A3", "3"}, {"B1", "-10"}, {"B2", "6"}, {"B3", "7"}});
    label("A4", "hello");
    std::vector<std::string> before;
    for (int row = 1; const std::string_view call : calls) {
      enter(cell_name({row, 3}), "=" + std::string{call});
      before.push_back(shown(cell_name({row++, 3})));
    }
    save_and_open(name);
    for (int row = 1; const std::string_view call : calls) {
      const std::string cell = cell_name({row, 3});
      // The spelling of a call is left open. What must hold is that a formula came back and that
      // it shows the same value.
      EXPECT_EQ(input(cell).substr(0, 1), "=") << name << " " << call;
      EXPECT_EQ(shown(cell), before[row++ - 1]) << name << " " << call;
    }
  }
}

TEST_F(Wks, NamesComeBackAndFormulasKeepUsingThem) {
  enter({{"A1", "1"}, {"A2", "2"}, {"A3", "3"}});
  ASSERT_TRUE(range_name_define(sheet, "TOTALS", range("A1..A3")));
  ASSERT_TRUE(range_name_define(sheet, "ONE", range("A1")));
  // Our formulas read these names as cells, so a formula cannot use them.
  ASSERT_TRUE(range_name_define(sheet, "Q1", range("A1..A2")));
  // This name looks like a range itself and covers the same cells as the formula in B4.
  ASSERT_TRUE(range_name_define(sheet, "A2..A3", range("A2..A3")));
  enter({{"B1", "=@SUM(TOTALS)"}, {"B2", "=ONE*2"}, {"C9", "=@SUM(TOTALS)"}});
  // B3 sums the very cells of Q1, and B4 those of the name A2..A3. Both must return as addresses,
  // because those names would be read as cells in a formula.
  enter({{"B3", "=@SUM(A1..A2)"}, {"B4", "=@SUM($A$2..$A$3)"}});
  EXPECT_EQ(shown("B2"), "2");
  save_and_open();
  EXPECT_EQ(input("B1"), "=@SUM(TOTALS)");
  EXPECT_EQ(input("C9"), "=@SUM(TOTALS)");
  EXPECT_EQ(shown("B2"), "2");
  EXPECT_EQ(input("B3"), "=@SUM(A1..A2)");
  EXPECT_EQ(shown("B3"), "3");
  EXPECT_EQ(input("B4"), "=@SUM($A$2..$A$3)");
  // The sum of A2 and A3, 2+3, shows that the addresses still point at the right cells.
  EXPECT_EQ(shown("B4"), "5");
  ASSERT_NE(range_name_lookup(sheet, "TOTALS"), nullptr);
  EXPECT_EQ(range_to_text(range_name_lookup(sheet, "TOTALS")->range), "A1..A3");
  ASSERT_NE(range_name_lookup(sheet, "Q1"), nullptr);
  EXPECT_EQ(range_to_text(range_name_lookup(sheet, "Q1")->range), "A1..A2");
}

TEST_F(Wks, DateYearsMeanTheSameInTheFileAsHere) {
  // The years are written in three ways: two digits, four digits, and a count from 1900 that goes
  // past 99.
  enter({{"A1", "=@DATE(95,3,1)"}, {"A2", "=@DATE(1995,3,1)"}, {"A3", "=@DATE(150,3,1)"}});
  const std::string before = shown("A1");
  save_and_open();
  EXPECT_EQ(shown("A1"), before);
  EXPECT_EQ(shown("A2"), "34759");
  // The year is stored as a count from 1900, so 150 returns written out as 1900+150.
  EXPECT_EQ(input("A3"), "=@DATE(2050,3,1)");
}

// Lotus marks alignment by a character before the label's text. A label's own caret must not be
// taken for that mark, nor =x for a formula, nor a backslash for the sign of repeated text.
TEST_F(Wks, LabelsKeepTheirTextAndJustification) {
  label("A1", "plain");
  label("A2", "C:\\DOS\\PATH");
  label("A3", "=x");
  label("A4", "\xe9t\xe9");
  label("A5", "^caret");
  // Repeated text is a kind of value of its own: the cell keeps the pattern "-=", not a row of
  // copies.
  cell_set_repeat_text(sheet, at("A6"), "-=");
  cell_prop_set(sheet, range("A2"), attr_kind::justification,
                {static_cast<int>(cell_justification::right)});
  cell_prop_set(sheet, range("A5"), attr_kind::justification,
                {static_cast<int>(cell_justification::centre)});
  save_and_open();
  EXPECT_EQ(text("A1"), "plain");
  EXPECT_EQ(text("A2"), "C:\\DOS\\PATH");
  EXPECT_EQ(attrs("A2").justification, cell_justification::right);
  EXPECT_EQ(text("A3"), "=x");
  EXPECT_EQ(text("A4"), "\xe9t\xe9");
  EXPECT_EQ(text("A5"), "^caret");
  EXPECT_EQ(attrs("A5").justification, cell_justification::centre);
  EXPECT_EQ(cell_get_value(sheet, at("A6")).kind(), value_kind::repeat);
  EXPECT_EQ(text("A6"), "-=");
}

TEST_F(Wks, WhatTheFormatCannotHoldIsReportedAndTheRestSaved) {
  // IW is column 256 counting from 0 and row 8193 is one past the last, so both cells lie just
  // outside the format. The other entries are in reach but hold formulas that it cannot express.
  enter({{"A1", "1"},
         {"IW1", "2"},
         {"A8193", "3"},
         {"B1", "=A1%2"},
         {"B2", "=A9000"},
         {"B3", "=A1==B1==C1"}});
  label("C1", std::string(300, 'x'));
  const std::string path = folder.path("sheet.wk1");
  // The save returns false because something was lost, yet the file is written and opens without a
  // message below.
  EXPECT_FALSE(wks_write_sheet(sheet, path));
  EXPECT_TRUE(holds(screen.message_line, "wks/wk1 file error"));

  EXPECT_TRUE(open(path)) << screen.message_line;
  EXPECT_EQ(shown("A1"), "1");
  EXPECT_EQ(text("IW1"), "<none>");
  EXPECT_EQ(text("A8193"), "<none>");
  // A formula that cannot be stored is saved as a label with its text in Lotus syntax, so ==
  // returns as =. Its content is kept for the user, but it no longer calculates.
  EXPECT_EQ(text("B1"), "=A1%2");
  EXPECT_EQ(text("B2"), "=A9000");
  EXPECT_EQ(text("B3"), "=A1=B1=C1");
  // The label of 300 characters is cut to 239 instead of being dropped.
  EXPECT_EQ(text("C1"), std::string(239, 'x'));
}

TEST_F(Wks, TheVersionFollowsTheLastPointOfTheName) {
  const std::pair<std::string_view, wks_version> names[] = {
      {"a.wk1", wks_version::wk1},         {"a.Wk1", wks_version::wk1},
      {"a.wks", wks_version::wks},         {"a.wk1.bak", wks_version::wks},
      {"j.wk1.d/sheet", wks_version::wks},
  };
  // Only what follows the last point counts, in either case of letters: a.wk1.bak ends in bak and
  // so falls to WKS, and the point in a folder's name does not help.
  for (const auto& [name, version] : names) EXPECT_EQ(wks_version_by_name(name), version) << name;
  EXPECT_EQ(wks_version_by_name("./a.wk1"), wks_version::wk1);

  enter("A1", "1");
  // Here the version is read from the content of the saved file, which shows that the name's
  // choice reached the bytes.
  EXPECT_EQ(wks_probe(save("sheet.wks")), wks_version::wks);
  EXPECT_EQ(file_type_detect(save("sheet.WK1")), file_type::wk1);
}

TEST_F(Wks, FormatsWidthsAndThePaneComeBack) {
  enter({{"A1", "1234.5"}, {"B1", "0.25"}, {"C1", "3"}});
  cell_prop_set(sheet, range("A1"), attr_kind::format, {static_cast<int>(cell_format::dollars), 0});
  cell_prop_set(sheet, range("B1"), attr_kind::format, {static_cast<int>(cell_format::percent), 1});
  cell_prop_set(sheet, range("C1"), attr_kind::protection,
                {static_cast<int>(cell_protection::unprotected)});
  // Widths are in hundredths of a character, so this column is 20 characters wide.
  col_set_width(sheet, 1, 2000);
  // The title rows 1 and 2 lie above the scrolled part, which starts at row 3, and the cursor is
  // inside that part, in C5.
  window.panes[0] = {
      .rows = {3, 22}, .columns = {1, 8}, .title_rows = index_span{1, 2}, .cursor = {5, 2}};
  save_and_open();
  EXPECT_EQ(attrs("A1").format, cell_format::dollars);
  EXPECT_EQ(attrs("A1").places, 0);
  EXPECT_EQ(attrs("B1").format, cell_format::percent);
  EXPECT_EQ(attrs("C1").protection, cell_protection::unprotected);
  EXPECT_EQ(col_get_width(sheet, 1), 2000);
  ASSERT_TRUE(window.panes.contains(0));
  EXPECT_EQ(window.panes[0].rows, (index_span{3, 22}));
  EXPECT_EQ(window.panes[0].columns, (index_span{1, 8}));
  EXPECT_EQ(window.panes[0].title_rows, (index_span{1, 2}));
  EXPECT_EQ(window.panes[0].cursor, (cell_address{5, 2}));
}

/// A WK1 file of the records given, between BOF and EOF.
std::string wk1_file(std::initializer_list<std::pair<std::uint16_t, byte_writer>> records) {
  byte_writer file;
  // The opening record has a body of two bytes that holds the version alone; the reader recognises
  // the file by it.
  file.u16(wks_type::bof).u16(2).u16(static_cast<unsigned>(wks_version::wk1));
  for (const auto& [type, body] : records) file.u16(type).u16(body.size()).bytes(body.view());
  file.u16(wks_type::eof).u16(0);
  return std::string{text_of(file.view())};
}

byte_writer cell_record(std::uint8_t format, int col, int row) {
  byte_writer body;
  // The row is given as the user counts it and stored from 0: row 1 of column 0 is written as
  // zeros after the format byte.
  body.u8(format).u16(col).u16(row - 1);
  return body;
}

TEST_F(Wks, OpensCellsAsLotusMeantThem) {
  const double infinity = std::numeric_limits<double>::infinity();
  // In a format byte the top bit is protection, the next three the kind and the low four the
  // decimal places: a2 is locked, dollars, 2 places, and 7f leaves the sheet's default. Each
  // formula gives its last value, then the length of its code, then the code.
  const std::string file = wk1_file({
      {wks_type::label, cell_record(0xff, 0, 1).terminated_text("^Total")},
      {wks_type::number, cell_record(0xa2, 0, 2).f64(1234.5)},
      {wks_type::number, cell_record(0x7f, 0, 3).f64(-infinity)},
      {wks_type::error_cell, cell_record(0x7f, 0, 4)},
      {wks_type::formula, cell_record(0x7f, 0, 5)
                              .f64(std::nan(""))
                              .u16(8)
                              .bytes(unhex_bytes("06 61 00 06 62 00 18 03").view())},
      {wks_type::formula,
       cell_record(0x7f, 0, 6).f64(42).u16(2).bytes(unhex_bytes("07 03").view())},
  });
  // One formula that cannot be decoded makes the result false, but the rest of the sheet is read,
  // and the message names the cell.
  EXPECT_FALSE(open(folder.write("crafted.wk1", file)));
  EXPECT_EQ(screen.message_line,
            "ERROR: wks/wk1 file error Cell A6, unsupported function referenced in formula");
  EXPECT_EQ(text("A1"), "Total");
  EXPECT_EQ(attrs("A1").justification, cell_justification::centre);
  EXPECT_EQ(attrs("A2").format, cell_format::dollars);
  EXPECT_EQ(attrs("A2").places, 2);
  EXPECT_EQ(attrs("A2").protection, cell_protection::locked);
  EXPECT_EQ(attrs("A3").format, cell_format::sheet_default);
  // Minus infinity in a NUMBER record is not kept as a number: it becomes the formula for a
  // missing value.
  EXPECT_EQ(input("A3"), "=@NA");
  EXPECT_EQ(input("A4"), "=@ERR");
  // The stored value is not a number, so this text can come only from the code, which joins "a"
  // and "b".
  EXPECT_EQ(text("A5"), "ab");
  // With no formula to calculate, the cell keeps the value stored beside the code.
  EXPECT_EQ(shown("A6"), "42");
}

TEST_F(Wks, AFailedSaveLeavesTheOldFile) {
  const std::string path = folder.write("old.wk1", "old");
  // The folder named here is never made, so the new file cannot be opened for writing.
  EXPECT_FALSE(wks_write_sheet(sheet, folder.path("missing/new.wk1")));
  EXPECT_TRUE(holds(screen.message_line, "error opening file"));
  EXPECT_EQ(folder.read("old.wk1"), "old");
}

TEST_F(Wks, AFileOfAnotherKindIsRefused) {
  // The explicit length keeps the zero bytes, at which a plain literal would end. These six bytes
  // have the size of an opening record, but its type is wrong.
  EXPECT_FALSE(open(folder.write("other.wks", std::string("\xff\0\2\0\4\4", 6))));
  EXPECT_TRUE(holds(screen.message_line, "not WKS or WK1 file"));
  // The opening record is whole and valid, so the file is recognised. The next header promises 13
  // bytes, of which none follow, and that makes it a read error.
  EXPECT_FALSE(open(folder.write("cut.wk1", std::string("\0\0\2\0\6\4\x0e\0\x0d\0", 10))));
  EXPECT_TRUE(holds(screen.message_line, "file read error"));
}

}  // namespace
