/*
 * Checks the native NV4 text format by saving sheets and reading them back, and by feeding the
 * reader hand-made files. The fixture opens bytes or records on a new sheet, so what is found
 * afterwards comes from the file. Damaged records, bad values and cells off the sheet are told
 * apart by how far the reading goes and what is reported. The paste tests put the same format into
 * a sheet already in use and also collect change notices. The rest covers finding a file's type,
 * hexadecimal fields and repainting.
 */
#include "files/native/nv3.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/edit/flush.h"
#include "engine/edit/undo.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/watch_port.h"
#include "file_fixture.h"
#include "files/file_type.h"
#include "files/native/fields.h"

using namespace norvu;

using test::at;
using test::holds;
using test::range;

namespace {

class Nv3 : public test::file_fixture {
 protected:
  std::string save() {
    EXPECT_TRUE(nv3_write_sheet(sheet, folder.path("saved.nv3")));
    return folder.read("saved.nv3");
  }

  bool open_bytes(std::string_view bytes) {
    new_sheet();
    return nv3_read_sheet(sheet, folder.write("opened.nv3", bytes));
  }

  bool open(const std::string& records) { return open_bytes("0::NV4.1\n" + records); }

  void save_and_open() {
    // The argument is evaluated first, so the sheet is saved before open_bytes replaces it.
    EXPECT_TRUE(open_bytes(save()));
    EXPECT_EQ(reports(), "");
  }
};

/// Every kind of record, with no setting at its default, as the writer orders them.
constexpr std::string_view full_sheet = R"(0::NV4.1
# Creator: Norv 3.1.1h
X::A1..F9
Ds:w3e8|hc8|g0|c1f|m2|p1|C1|A2:
Dc:f2,3|c3,4|u5,6|j1|p2|F2|s4|S3|w2|U3:
Dp:p10|o1|d1f4,2bc|m1,2,3,4|sd4052c|S2|c3|H1|F1|b1|t1,1|R"A1..B1"|T"side"|g1|u2:
DP:d2|t1|c2|l1|n"Default"|A"A1..C9":
Di:t50|w1:
Dcp:f0|F0|c1|j0:
Dr:m1|M1|i7|c1|z1:
Dh:e0|n0|c0|E8,9|Na,b|Cc,3f:
Dq:m0|l0|L1|F1|f0:
Rf::F1..F9/e,1
Rf::F1..G20/4,2
Rc::H1/28,0
Rj::H2/3
Rp::H3/1
RF::H4/f
Rs::H5/7
RS::H6/4
Rw::H7/2
RU::H8/3
W::B/7d0
W::FAN/0
H::32767/12c
Pc::C
Pr::12
N::$A$1..$A$2/side
N::B2/Other.1
V0@B3:R1,2|C0,0:B3..K26
V7@A1::A1..F8
Cn@A1::=5
Cn@A2:f4,2|c0,7|j2|p3|F1|s5|S2|w1|U2:=-1e+300
Cl@B1::"say "hi"\t\351\\"
Cl@B2::"//r-="
Cf@B3:vd4008:=1+2
Cf@C1:vd4024|S2:=A1*2
Cf@C2:v"a\"b":=@IF(A1,"a\"b",side)
Cf@C3:ve:=A1/0
Cf@C4:vn:=A1
Cg@D5::"//g3"
Ce@D9:U2:
)";

// Comparing byte for byte also fixes the order of records and the form of numbers and escapes,
// even where the reader would accept another.
TEST_F(Nv3, WritesBackEveryRecordThatItRead) {
  ASSERT_TRUE(open_bytes(full_sheet));
  EXPECT_EQ(reports(), "");
  EXPECT_FALSE(sheet_is_modified(sheet));
  EXPECT_EQ(save(), full_sheet);
}

TEST_F(Nv3, RecordsMeanWhatTheyShould) {
  ASSERT_TRUE(open_bytes(full_sheet));
  // Values in the file are hexadecimal: w3e8 is 1000, and the last row's 12c is 300.
  EXPECT_EQ(col_get_width(sheet, 0), 1000);
  EXPECT_EQ(row_get_height(sheet, max_row), 300);
  EXPECT_EQ(sheet_get_accent_order(sheet), accent_order::ignored);
  EXPECT_EQ(sheet_get_unprotected_colors(sheet), (color_pair{5, 6}));
  EXPECT_EQ(sheet_get_highlight(sheet, highlight_kind::negative), (highlight{false, {10, 11}}));
  // F2 lies in both F1..F9 and F1..G20; the smaller range, written first, wins.
  EXPECT_EQ(cell_get_attributes(sheet, at("F2")).format, cell_format::percent);
  // Inner quotes need no escape, because the label ends at the last quote of the record. The octal
  // \351 is the byte e9.
  EXPECT_EQ(text("B1"), "say \"hi\"\t\xe9\\");
  EXPECT_EQ(text("C2"), "a\"b");

  const page_options& page = sheet_get_page_options(sheet);
  EXPECT_EQ(page.custom_width, 500);
  EXPECT_EQ(page.left_margin, 3);
  // A double is stored as its bits without trailing zeros: 4052c stands for 4052c00000000000,
  // which is 75.
  EXPECT_EQ(page.scale, 75);
  EXPECT_EQ(page.column_titles, "A1..B1");
  EXPECT_EQ(sheet_get_print_options(sheet).command, "lpr %s");
  EXPECT_EQ(window.panes.at(0), (saved_pane{{3, 26}, {1, 10}, {{1, 2}}, {{0, 0}}, at("B3")}));
  EXPECT_TRUE(window.colors.contains(31) && window.colors.contains(40) &&
              window.colors.contains(63));
}

TEST_F(Nv3, NumbersComeBackExactly) {
  using limits = std::numeric_limits<double>;
  const double numbers[] = {0.1 + 0.2,          0x1p53, limits::max(), limits::denorm_min(), -0.0,
                            -limits::infinity()};
  for (int row = 1; const double value : numbers) cell_set_number(sheet, {row++, 0}, value);
  // A2 is finite, so A2*0 is 0 and B1 equals the constant, which needs all of its 17 digits.
  enter("B1", "=A2*0+0.30000000000000004");
  save_and_open();
  for (int row = 1; const double value : numbers) {
    const double read = cell_get_value(sheet, {row++, 0}).number();
    EXPECT_EQ(read, value);
    // -0.0 equals 0.0, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(read), std::signbit(value));
  }
  EXPECT_EQ(number("B1"), 0.1 + 0.2);
}

TEST_F(Nv3, AwkwardTextsComeBackExactly) {
  // Each of the 511 bytes is written as a four-character octal escape, over 2000 characters in
  // all, so the record has to be folded.
  const std::string accented(511, '\xe9');
  const std::string labels[] = {accented, "//rx", "//g1", "=x", "'q", "a\\", " two\nlines ", "\""};
  int row = 0;
  for (const std::string& each : labels) label(cell_name({++row, 0}), each);
  enter({{"B1", "=A1"}, {"B2", "=A6"}, {"B3", "=B1//ends in \\"}, {"B4", "=\"\\t\"&A2"}});
  cell_set_formula(sheet, at("B5"), "=1//blank ");
  cell_set_formula(sheet, at("B6"), "=\"two\\nlines\"//one line");
  cell_prop_set(sheet, range("B1..B2"), attr_kind::format, {int(cell_format::hidden)});
  // In manual mode stored results are kept on reading, so the texts of B1 and B2 show what the
  // file holds and not a new calculation.
  sheet_set_recalc_mode(sheet, recalc_mode::manual);
  graph_lookup(sheet, graph_new(sheet))->title = "a\\";
  const std::string saved = save();
  // Where char is signed, this rules out bytes above 127 as well as null bytes.
  EXPECT_TRUE(std::ranges::all_of(saved, [](char c) { return c > 0; }));
  ASSERT_TRUE(open_bytes(folder.read("saved.nv3"))) << reports();

  row = 0;
  for (const std::string& each : labels) EXPECT_EQ(text(cell_name({++row, 0})), each);
  EXPECT_EQ(text("B1"), accented);
  EXPECT_EQ(text("B2"), "a\\");
  EXPECT_EQ(input("B3"), "=B1//ends in \\");
  EXPECT_EQ(input("B4"), "=\"\\t\"&A2");
  EXPECT_EQ(input("B5"), "=1//blank ");
  EXPECT_EQ(input("B6"), "=\"two\\nlines\"//one line");
  EXPECT_EQ(graph_lookup(sheet, 1)->title, "a\\");
}

TEST_F(Nv3, LongRecordsSurviveFoldingAtEveryPosition) {
  // Together they are longer than the reader's buffer, so that it is refilled inside a record.
  const auto label_of = [](int row) { return std::string(row, '\\') + std::string(row % 7, ' '); };
  // A backslash is written as two characters, so each row moves the fold along, even into an
  // escape. Blanks at the end, 3 of them in row 10, must survive too.
  for (int row = 1; row <= 504; ++row) label(cell_name({row, 0}), label_of(row));
  save_and_open();
  for (int row = 1; row <= 504; ++row) ASSERT_EQ(text(cell_name({row, 0})), label_of(row));
}

TEST_F(Nv3, APlainCellInAFormattedRangeStaysPlain) {
  cell_prop_set(sheet, range("A1..A9"), attr_kind::format, {int(cell_format::percent), 1});
  const cell_attrs plain;
  // The plain attributes belong to the cell itself and must win over the range's percent format
  // when read back.
  cell_set_number(sheet, at("A1"), 5, &plain);
  save_and_open();
  EXPECT_EQ(shown("A1"), "5");
}

TEST_F(Nv3, GraphsComeBack) {
  auto graph = graph_record_new();
  graph->type = graph_type::pie;
  graph->yaux.label = "right\nside";
  graph->z.scale_max = 2.5;
  for (graph_dataset& dataset : graph->datasets) {
    dataset.marker = dataset.line_style = dataset.line_width = dataset.fill_style = 0;
  }
  graph->datasets[19].y_range = "B1..B9";
  graph->datasets[19].segment_type = -1;
  graph_store(sheet, 100, std::move(graph));

  const std::string saved = save();
  // The new graph's angles are plus and minus a quarter of pi in single precision. As a double
  // that is 3fe921fb60000000, cut to 3fe921fb6; the sign bit turns the 3 into b. Graph 100 is 64
  // in hexadecimal.
  EXPECT_TRUE(holds(saved, "Gr:td3fe921fb6|pdbfe921fb6:64\nGd:x\"\"|y\"B1..B9\""));
  EXPECT_TRUE(saved.ends_with(":64/13\n"));
  ASSERT_TRUE(open_bytes(saved));
  const graph_def& read = *graph_lookup(sheet, 100);
  EXPECT_EQ(read.type, graph_type::pie);
  EXPECT_EQ(read.yaux.label, "right\nside");
  EXPECT_EQ(read.z.scale_max, 2.5);
  // The -1 set above is written as 16 bits and read back as ffff.
  EXPECT_EQ(read.datasets[19].segment_type, 65535);
}

// R is turned round when type 4 or e came before it: t4|R0 gives 1 and te|R1 gives 0. In the third
// graph R comes first, and in the fourth the type is 0, so both are taken as they stand.
TEST_F(Nv3, TheTypeOfABarGraphDecidesALaterSkew) {
  ASSERT_TRUE(open("Gg:t4|R0:1\nGg:te|R1:2\nGg:R0|t4:3\nGg:t0|R1:4\n"));
  for (int number = 1; const int skew : {1, 0, 0, 1}) {
    EXPECT_EQ(graph_lookup(sheet, number++)->skew, skew);
  }
}

// 4059 begins the bits of 100, a result that A1+1 does not give. Automatic mode recalculates it to
// 3, manual mode keeps it.
TEST_F(Nv3, StoredResultsHoldOnlyInManualMode) {
  const std::string cells = "Cn@A1::=2\nCf@A2:vd4059:=A1+1\n";
  ASSERT_TRUE(open(cells));
  EXPECT_EQ(number("A2"), 3);
  ASSERT_TRUE(open("Dr:m1:\n" + cells));
  EXPECT_EQ(number("A2"), 100);
}

std::string repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST_F(Nv3, ADamagedRecordEndsTheReadingAndKeepsWhatCameBefore) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "illegal record type specifier "},
      {"Cn@B1:=5", "illegal record type specifier "},
      {"Gt:N\"open\\\":1", "illegal record type specifier "},
      {"Q:" + repeated("a1|", 33) + ":", "record contains too many options "},
      {"Cl@B1::\"" + std::string(502, 'x') + "\"", "record line too long "},
      {"Ds:w12g:", "error decoding option field w12g"},
      {"Ds:w:", "error decoding option field w"},
      {"Dc:c1,2,3:", "error decoding option field c1,2,3"},
      {"Dp:sd:", "error decoding option field sd"},
      {"Dp:sd40590000000000000:", "error decoding option field sd40590000000000000"},
      {"Cf@B1:vx:=1", "error decoding option field vx"},
      {"Cn@B1::5", "error decoding record 5"},
      {"Cn@B1::=5x", "error decoding record =5x"},
      {"Cf@B1::=1+", "error decoding record =1+"},
      {"Cg@B1::\"//x\"", "error decoding record \"//x\""},
      {"Rf::A1/2", "error decoding record A1/2"},
      {"H::32768/1f", "error decoding record 32768/1f"},
      {"N::A1/9lives", "error decoding record A1/9lives"},
      {"V0@A1::A1..", "illegal range specifier in View record A1.."},
      {"Cn@0A::=1", "illegal cell identifier in record 0A"},
      {"Cn@B::=1", "illegal cell identifier in record B"},
      {"Cl@B1::x\"", "label missing opening quote x\""},
      {"Cl@B1::\"", "label missing closing quote \""},
      {"Gt::65", "graph index out of range 65"},
      {"Gd::1/14", "dataset index out of range 1/14"},
  };
  for (const auto& [record, report] : cases) {
    EXPECT_FALSE(open("Cn@A1::=1\n# remark\n" + record + "\nCn@A2::=2\n")) << record;
    EXPECT_EQ(reports(), "ERROR: NV3 file error, line 4 - " + report + "\n");
    EXPECT_EQ(shown("A1") + "|" + shown("A2"), "1|");
    EXPECT_FALSE(sheet_is_modified(sheet));
  }
}

// Row 0, column FAO and row 32768 lie just outside the sheet, whose last cell is FAN32767. Their
// records are dropped before options and contents are judged, so the unknown q9 and the broken =1+
// raise nothing.
TEST_F(Nv3, ACellOffTheSheetIsPassedOverInSilence) {
  const std::string off_sheet =
      "Cn@A0::=1\nCn@FAO1:q9:=2\nCl@A32768::\"x\"\nCf@ZZZZ99999999999::=1+\nCn@B2::=3\n";
  ASSERT_TRUE(open("Cn@A1::=5\n" + off_sheet + "Cn@FAN32767::=6\n")) << reports();
  EXPECT_EQ(reports(), "");
  EXPECT_EQ(shown("A1") + shown("B2") + shown("FAN32767"), "536");
  EXPECT_EQ(cell_pool_count(sheet, pool_mask::all), 3);

  // Pasting B2 at A1 moves it up one row and left one column; B2 keeps the 3 that was opened
  // before.
  ASSERT_TRUE(nv3_paste_text(sheet, "0::NV4.0\nX::B2\n" + off_sheet, at("A1")));
  EXPECT_EQ(reports(), "");
  EXPECT_EQ(shown("A1") + shown("B2"), "33");
  EXPECT_FALSE(open("V0@A0::A1..B2\n"));
  EXPECT_TRUE(holds(reports(), "illegal cell identifier in record A0"));
}

TEST_F(Nv3, AValueOutOfBoundsOrUnknownOnlyWarns) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ds:w7530|g0:", "option value illegal or out of bounds w7530"},
      {"Dc:U0:", "option value illegal or out of bounds U0"},
      {"Dp:sd0:", "option value illegal or out of bounds sd0"},
      {"Dp:sd7ff8:", "option value illegal or out of bounds sd7ff8"},
      {"Dp:u3:", "option value illegal or out of bounds u3"},
      {"DP:c3:", "option value illegal or out of bounds c3"},
      {"Ce@B1:c1,40:", "option value illegal or out of bounds c1,40"},
      {"Rj::A1/5", "record value illegal or out of bounds A1/5"},
      {"W::A/ffffffff", "record value illegal or out of bounds A/ffffffff"},
      {"Cn@B1:vn:=1", "\"v\" option only allowed in formula records vn"},
      {"Gx:Z1:1", "unrecognized option in record Z1"},
      {"Q:" + repeated("a1|", 32) + ":", "unrecognized record type Q"},
      {"Px::1", "unrecognized record subtype x"},
  };
  // Taken before the loop, to show that a rejected width such as 7530, which is 30000, is not
  // stored.
  const int width = col_get_width(sheet, 0);
  for (const auto& [record, report] : cases) {
    EXPECT_TRUE(open(record + "\nCn@A2::=2\n")) << record;
    // A warning lets the reading go on, so open gives true and A2 on the next line is filled.
    EXPECT_EQ(reports(), "ERROR: NV3 file warning, line 2 - " + report + "\n");
    EXPECT_EQ(shown("A2"), "2");
    EXPECT_EQ(col_get_width(sheet, 0), width);
    EXPECT_EQ(sheet_get_page_options(sheet).scale, 100);
  }
}

TEST_F(Nv3, StartsAndEndsOfFiles) {
  EXPECT_TRUE(open_bytes(""));
  EXPECT_TRUE(open_bytes("# only a remark\n"));
  EXPECT_TRUE(open_bytes("0x:a1:NV9.9\r\nCl@A1::\"" + std::string(501, 'x') + "\""));
  EXPECT_EQ(reports(), "");

  EXPECT_FALSE(open_bytes("0::NV4\n"));
  EXPECT_TRUE(holds(reports(), "line 1 - specified file is not a valid NV3 file"));
  // A backslash at the line end promises a continuation; both the end of the file and a line that
  // starts with a tab are refused.
  for (const char* continuation : {"", "\t2\n"}) {
    EXPECT_FALSE(open(std::string{"Cn@A1::=1\\\n"} + continuation));
    EXPECT_TRUE(holds(reports(), "bad continuation record"));
  }
  EXPECT_FALSE(nv3_read_sheet(sheet, folder.path("missing")));
  EXPECT_TRUE(holds(reports(), "line 0 - unable to open NV3 file " + folder.path("missing")));
  EXPECT_FALSE(nv3_read_sheet(sheet, folder.path()));
  EXPECT_TRUE(holds(reports(), "error occurred while reading NV3 file"));
}

TEST_F(Nv3, ALinkedFileGivesItsStoredValues) {
  std::string found;
  const auto store = [&](cell_address where, const cell_value& value) {
    found += cell_name(where) + (value.has_text() ? std::string{value.text()} : "") + " ";
  };
  const std::string records =
      "Cn@A0::=9\nCn@A1::=1\nCl@A2::\"a\\tb\"\nCf@A3::=A1\nCf@A4:S2|v\"x\":=A2\n";
  nv3_load_link_file(sheet, folder.write("l", "0::NV4.1\n" + records + "Cn@A5::x\nCn@A6::=1\n"),
                     store);
  // A0 is off the sheet, A3 has no stored result, and the damaged A5 ends the reading before A6.
  // A4 gives its stored x, as formulas are not calculated here.
  EXPECT_EQ(found, "A1 A2a\tb A4x ");
  EXPECT_EQ(reports(), "");
}

TEST_F(Nv3, TheExampleSheetOpensWithoutAComplaint) {
  ASSERT_TRUE(nv3_read_sheet(sheet, test::source_path("data/examples/welcome.nv3")));
  EXPECT_EQ(reports(), "");
  // The option ve marks a stored error, so none of the example's formulas may result in one.
  EXPECT_EQ(save().find(":ve"), std::string::npos);
}

class Paste : public Nv3, public watch_port {
 protected:
  Paste() { connect(); }
  void notify(sheet_id, watch_event, packed_range changed) override {
    notices += range_to_text(changed);
  }
  std::string notices;
};

TEST_F(Paste, MovesCellsAndReferencesAndCanBeUndone) {
  range_name_define(sheet, "rate", range("$A$1"));
  enter({{"A1", "10"}, {"B2", "2"}, {"C2", "caf\xe9"}, {"C3", "=B2*rate"}});
  const std::string copied = nv3_range_to_text(sheet, range("B2..C3"));
  // The name rate goes into the text as $A$1, and 4034 is the stored 20. The accented letter stays
  // a raw byte, unlike in a saved file.
  EXPECT_EQ(copied, "0::NV4.0\nX::B2..C3\nCn@B2::=2\nCl@C2::\"caf\xe9\"\nCf@C3:vd4034:=B2*$A$1\n");

  enter({{"A1", "100"}, {"D11", "old"}, {"G1", "=E11+1"}});
  notices.clear();
  ASSERT_TRUE(nv3_paste_text(sheet, copied + '\0', at("D10")));
  // From B2 to D10 is two columns and eight rows, so C3 lands in E11 and its B2 becomes D10, while
  // $A$1 stays. E11 is then 2*100, which makes G1 201.
  EXPECT_EQ(input("E11"), "=D10*$A$1");
  EXPECT_EQ(number("G1"), 201);
  // B3 was empty but lies in the copied range, so its place is cleared too.
  EXPECT_EQ(shown("D11"), "");
  EXPECT_EQ(notices, "D10..E11");

  undo_perform(sheet);
  EXPECT_EQ(shown("D11") + shown("D10") + shown("G1"), "old1");
}

TEST_F(Paste, WholeRowsAreCutAtTheEdgeOfTheSheet) {
  enter({{"A5", "kept"}, {"E5", "cleared"}});
  // The row moves three columns right, so the value from FAN1 falls off the edge and is dropped,
  // while E5 is cleared for the empty B1.
  ASSERT_TRUE(nv3_paste_text(sheet, "0::NV4.0\nX::A1..FAN1\nCn@A1::=1\nCn@FAN1::=2\n", at("D5")));
  EXPECT_EQ(shown("A5") + shown("D5") + shown("E5"), "kept1");
  EXPECT_EQ(notices.substr(notices.size() - 8), "D5..FAN5");
}

TEST_F(Paste, NeverChangesAProtectedCell) {
  enter("B2", "safe");
  cell_prop_set(sheet, range("B2"), attr_kind::protection, {int(cell_protection::locked)});
  sheet_set_protection(sheet, true);
  // The second text announces only A1 yet carries B2, so the check has to cover the cells
  // themselves and not just the X range.
  for (const std::string announced : {"A1..B2", "A1"}) {
    EXPECT_FALSE(nv3_paste_text(sheet, "0::NV4.0\nX::" + announced + "\nCn@B2::=1\n", at("A1")));
    EXPECT_EQ(reports(), "ERROR: Paste - would alter protected cells \n");
    EXPECT_EQ(shown("B2"), "safe");
  }
}

TEST_F(Paste, DamagedTextIsReportedAndLeavesTheSheetConsistent) {
  enter({{"A1", "1"}, {"B1", "=A1*2"}});
  EXPECT_FALSE(nv3_paste_text(sheet, "0::NV4.0\nCn@A1::=7\n", at("A1")));
  EXPECT_TRUE(holds(reports(), "missing X record"));
  EXPECT_EQ(number("B1"), 2);

  EXPECT_FALSE(nv3_paste_text(sheet, "0::NV4.0\nX::A1..A2\nCn@A1::=7\nCn@A2::?\n", at("A1")));
  EXPECT_TRUE(holds(reports(), "line 4 - error decoding record ?"));
  EXPECT_EQ(number("B1"), 14);
}

using FileType = Nv3;

TEST_F(FileType, GoesByTheNameAndThenByTheContent) {
  EXPECT_EQ(file_type_by_extension("a.Nv3"), file_type::nv3);
  EXPECT_EQ(file_type_by_extension("a.nv3/b.NV"), file_type::nv2);
  // A known ending wins over the content; for .bak or no ending the content decides, even when a
  // remark comes first.
  EXPECT_EQ(file_type_detect(folder.write("a.wk1", "0::NV4.1\n")), file_type::wk1);
  EXPECT_EQ(file_type_detect(folder.write("a.nv3.bak", "#\n0::NV4.1\n")), file_type::nv3);
  EXPECT_EQ(file_type_detect(folder.write("old", "NV v2.0\n")), file_type::nv2);
  EXPECT_EQ(file_type_detect(folder.write("empty", "")), std::nullopt);

  using bits = file_info_bits;
  EXPECT_EQ(file_info(folder.path("missing"), bits::writable), bits::none);
  EXPECT_EQ(file_info(folder.path("old"), bits::writable), bits::writable);
  chmod(folder.path("old").c_str(), 0444);
  EXPECT_EQ(file_info(folder.path("old"), bits::writable), bits::none);
  EXPECT_EQ(file_info(folder.path(), bits::any_content), bits::directory | bits::readable);
}

TEST_F(FileType, TheCheckBeforeOpeningSaysWhatIsWrong) {
  const std::string path = folder.write("t.nv3", "0::NV4.1\n");
  EXPECT_TRUE(file_check_type(sheet, path, file_type::nv3));
  EXPECT_FALSE(file_check_type(sheet, path, file_type::nv2));
  EXPECT_EQ(reports(), "ERROR: Open - file is not valid NV format: " + path + "\n");
  EXPECT_FALSE(file_check_type(sheet, folder.path(), file_type::nv3));
  EXPECT_TRUE(holds(reports(), "no file specified at end of path name:"));
  EXPECT_FALSE(file_check_type(sheet, path + "x", file_type::nv3));
  EXPECT_TRUE(holds(reports(), "can not access file:"));
}

}  // namespace

namespace {

TEST(Nv3Fields, HexadecimalNumbersReadAsTheStandardParserReadsThem) {
  const char* const texts[] = {
      "0",  "9",  "a",  "F",   "ff",        "7fffffff", "ffffffff",    "",          "-1",
      "+1", " 1", "1g", "0x1", "100000000", "FfF",      "00000000001", "fffffffff0"};
  for (const std::string_view text : texts) {
    std::uint32_t expected = 0;
    const char* const end = text.data() + text.size();
    // For an unsigned type from_chars takes no sign, blank or 0x, and it stops at the first bad
    // character, so the end pointer tells whether the whole text was a number.
    const auto parsed = std::from_chars(text.data(), end, expected, 16);
    const bool whole = parsed.ec == std::errc{} && parsed.ptr == end;
    const std::optional<int> read = nv3_parse_hex(text);
    ASSERT_EQ(read.has_value(), whole) << text;
    if (whole) {
      // ffffffff fits in 32 bits but is -1 as an int, so the comparison is unsigned.
      EXPECT_EQ(static_cast<std::uint32_t>(*read), expected) << text;
    }
  }
}

TEST_F(Nv3, AnOpenAndAPasteEachEndInOnePaintOfTheWholeView) {
  ASSERT_TRUE(open("Cn@A1::=5\nCl@B1::\"a label longer than its cell\"\nCf@A2::=A1*2\n"));
  sheet_flush(sheet);
  EXPECT_EQ(screen.paints, std::vector<std::string>{"all"});

  // Emptied so that the paint after the paste is counted alone.
  screen.paints.clear();
  ASSERT_TRUE(nv3_paste_text(sheet, "0::NV4.0\nX::A1\nCn@A1::=7\n", at("A1")));
  sheet_flush(sheet);
  EXPECT_EQ(shown("A2"), "14");
  EXPECT_EQ(screen.paints, std::vector<std::string>{"all"});
}

}  // namespace
