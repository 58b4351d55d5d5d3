/*
 * Feeds short worksheets in the old text formats, versions 1.0 to 3.1, to file_read_sheet and
 * checks the cells, settings, window and graphs that result. Tests hand over a whole file, or just
 * some records that are wrapped in a version 3.1 header and one closing cell. Each opening starts
 * on a new sheet, so files read one after another do not mix. The last test needs no sheet and
 * checks the code conversions in both directions.
 */
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "file_fixture.h"
#include "files/file_type.h"
#include "files/version2/v2_codes.h"

using namespace norvu;

using test::at;
using test::holds;
using test::range;

namespace {

class Nv2 : public test::file_fixture {
 protected:
  // The pane is set after new_sheet, so that a file's window record acts on known bounds of 24
  // rows and 10 columns.
  bool open(const std::string& text) {
    new_sheet();
    window.panes[0] = {{1, 24}, {0, 9}};
    return file_read_sheet(sheet, folder.write("a.nv", text), file_type::nv2);
  }

  // Each record has to bring its own line end, since the line with ! follows directly.
  bool open_records(const std::string& records) {
    return open("NV v3.1\nx:f:2:3:9:0:0:1:0:1:3:0\n12:3:10:2\n" + records + "!\nA1 (*:0:0:1) =1\n");
  }
};

TEST_F(Nv2, EveryVersionHasItsOwnLayout) {
  const char* const files[] = {
      "NV v1.0\n\nx:f:1:9:1:0:0\n1:0:1:0\n200:0\n56:20\nA1 (*:0) =2^3\n",
      "NV v2.0\nx:f:1:9:1:0:0:0\n1:0:1:0\r\n200:0\n99:20\nB1..B9 (%:0)\r\nA1 (*:0) =2^3\r\n",
      "NV v2.6\nx:f:1:9:1:0:0:0\n1:0:1:0\nW:255:20\nF:B1..B9 (%:0)\n!\nA1 (*:0) =2**3\n",
      "NV v3.0\nx:f:1:1:9:1:0:0:0\n1:0:1:0\n255:0\n1:20\nB1 (%:0:1)\n!\nA1 (*:0:0) =2^3\n",
      "NV v3.1\nx:f:1:1:9:1:0:0:0:0:0:1\n1:0:1:0\nW:255:20\n!\nA1 (*:0:0:1) =2**3\n",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(open(file));
    EXPECT_EQ(shown("A1"), "8.0");
    // The oldest files give widths as runs of count:width. In the first, 200 columns at 0 and 56
    // at 20 end at column 255; in the second the run of 99 goes past it, yet column 256 keeps the
    // default.
    EXPECT_EQ(col_get_width(sheet, 255), 2057);
    EXPECT_EQ(col_get_width(sheet, 256), 957);
    EXPECT_EQ(sheet_get_recalc_mode(sheet), recalc_mode::automatic);
    const bool has_format = holds(file, "(%:0");
    EXPECT_EQ(cell_get_attributes(sheet, at("B1")).format == cell_format::percent, has_format);
    EXPECT_FALSE(sheet_is_modified(sheet));
  }
}

TEST_F(Nv2, CellContents) {
  ASSERT_TRUE(open(R"(NV v3.0
x:g:1:8:9:0:0:0:0
1:0:1:0
A1 ($:2:2) =A2+1
A2 (*:0:0) =1&2|0
A3 (*:0:0) ="a & b^c"
A4 (*:0:0) "right\t
A5 (*:0:0) ^middle
A6 (*:0:0) \-
A7 (*:0:0) |bar
A8 (*:0:0) =1+
A9 (*:0:0) ?
the end
)"));
  EXPECT_EQ(shown("A1"), "$2.00 ");
  EXPECT_EQ(cell_get_attributes(sheet, at("A1")).font_style, cell_font_style::bold);
  // Single & and | become && and || in a formula, but inside quotes & and ^ are left alone.
  EXPECT_EQ(input("A2") + text("A3"), "=1&&2||0a & b^c");
  EXPECT_EQ(text("A4"), "right\\t");
  EXPECT_EQ(cell_get_attributes(sheet, at("A4")).justification, cell_justification::right);
  EXPECT_EQ(cell_get_attributes(sheet, at("A5")).justification, cell_justification::centre);
  // The repeating label \- turns into //r-, a formula that cannot be parsed is kept as text, and ?
  // leaves no text.
  EXPECT_EQ(input("A6") + text("A7") + text("A8") + text("A9"), "//r-|bar=1+<none>");
}

TEST_F(Nv2, SettingsAndRecords) {
  ASSERT_TRUE(
      open_records("N:total B2..B9\nN:bad ??\nT:2:1:0\np:C1..C5 0\nW:9999:1\nZ:unknown\n"
                   "P:10.9:20:30:40:792:612:1:0:1:0:0:0\n"));
  // The bad name, column 9999 beyond the sheet and the unknown record Z are passed over without a
  // report.
  EXPECT_EQ(reports(), "");
  EXPECT_TRUE(sheet_get_protection(sheet) && sheet_get_constraint_check(sheet));
  EXPECT_FALSE(sheet_get_grid_lines(sheet));
  EXPECT_EQ(sheet_get_auto_move(sheet), auto_move::up);
  EXPECT_EQ(sheet_get_recalc_mode(sheet), recalc_mode::manual);
  EXPECT_EQ(range_name_lookup(sheet, "total")->range, range("B2..B9"));
  EXPECT_EQ(cell_get_attributes(sheet, at("C3")).protection, cell_protection::unprotected);
  // From 12:3:10:2 the cursor is at row 12, column 3, thus D12, and the view starts at row 10,
  // column 2. Its size stays 24 by 10, which gives rows 10 to 33 and columns 2 to 11.
  EXPECT_EQ(window.panes.at(0), (saved_pane{{10, 33}, {2, 11}, {{1, 2}}, {{0, 0}}, at("D12")}));

  page_options page;
  page.size = page_size::other;
  page.orientation = page_orientation::landscape;
  page.fit = page_directions::horizontal;
  std::tie(page.left_margin, page.right_margin, page.top_margin, page.bottom_margin) =
      std::tuple{10, 20, 30, 40};
  EXPECT_EQ(sheet_get_page_options(sheet), page);
}

TEST_F(Nv2, Graphs) {
  ASSERT_TRUE(open_records(R"(G:g:g:7:2:1:1:1:0:-0.5
G:g:t:one
G:g:t:two
G:r:y:0:B2..B9
G:r:x:1:A2..A9
G:r:y:20:A1
G:r:L:-1:nowhere
G:r:L:0:Prices
G:y:g:1:0:0:3:5:-1.5:9:0:1:0
G:y:t:dollars
MSecond
G:r:f:0:2:1:1:1
G:r:l:2:3:1:1:1
G:r:m:0:5:9:0:0
G:r:z:C1..C3
)"));
  const graph_def& hi_lo = *graph_lookup(sheet, 1);
  EXPECT_EQ(hi_lo.name + hi_lo.title + hi_lo.y.label, "Old Norv Graphone\ntwodollars");
  // The file names B2..B9 alone; the low and high ranges are taken from the columns on either
  // side.
  EXPECT_EQ(hi_lo.datasets[0].min_range + hi_lo.datasets[0].max_range, "A2..A9C2..C9");
  EXPECT_EQ(hi_lo.datasets[0].legend + hi_lo.datasets[1].x_range, "Prices");
  EXPECT_EQ(hi_lo.datasets[0].marker, graph_marker::wall_street);
  // A stored theta of 0 is read as a quarter of pi, while the -0.5 is kept.
  EXPECT_EQ(std::pair(hi_lo.rotate_theta, hi_lo.rotate_phi), std::pair(0.785398F, -0.5F));
  EXPECT_TRUE(hi_lo.y.log && hi_lo.y.ticks == 5 && hi_lo.y.scale_min == -1.5 && hi_lo.y.grid_lines);

  const graph_def& lines = *graph_lookup(sheet, 2);
  EXPECT_EQ(lines.name + lines.datasets[0].anno_range, "SecondC1..C3");
  EXPECT_EQ(lines.datasets[0].line_style, graph_line::none);
  EXPECT_EQ(lines.datasets[1].line_style, graph_line::dashed);
  EXPECT_EQ(lines.datasets[1].segment_type, graph_segment::smoothed);
  EXPECT_EQ(lines.datasets[1].marker, graph_marker::inverted_triangle);
}

TEST_F(Nv2, GraphsBeyondTheHundredthAreSkipped) {
  std::string records;
  for (int number = 1; number <= 101; ++number) {
    records += "Mgraph\nG:g:t:" + std::to_string(number) + '\n';
  }
  ASSERT_TRUE(open_records(records));
  // If the 101st graph overwrote the last slot, the title would be 101.
  EXPECT_EQ(graph_lookup(sheet, 100)->title, "100");
}

TEST_F(Nv2, DamageIsShownAndKeepsTheCellsBeforeIt) {
  const std::string start = "NV v1.0\nx:g:8:9:1:0:0\n1:0:1:0\n0:0\nA1 (g:0) =1\n";
  // The first line lacks a content marker, the second one field of its attributes; either makes
  // open fail, although A1 stays.
  for (const char* damage : {"A2 (g:0) plain\n", "A2 (g) =2\nA3 (g:0) =3\n"}) {
    EXPECT_FALSE(open(start + damage));
    EXPECT_EQ(reports(), "ERROR: format error reading file \n");
    EXPECT_EQ(shown("A1"), "1");
  }
  EXPECT_FALSE(open("NV v2\n"));
  EXPECT_EQ(reports(), "ERROR: format error reading file \n");
}

TEST_F(Nv2, CannotBeSaved) {
  EXPECT_FALSE(file_write_sheet(sheet, folder.path("a.nv"), file_type::nv2));
  EXPECT_TRUE(holds(reports(), "Save - version 2 writes are unsupported"));
  EXPECT_TRUE(folder.names().empty());
}

TEST(Version2Codes, ConvertThereAndBack) {
  for (const char letter : std::string_view{"$%,abcdefghiltx"}) {
    EXPECT_EQ(v3_format_to_v2(v2_format_to_v3(letter)), letter);
  }
  for (int code = 0; code <= 7; ++code) {
    EXPECT_EQ(v3_graph_type_to_v2(v2_graph_type_to_v3(code)), code);
    // Codes that are no valid line style come back as 1.
    EXPECT_EQ(v3_line_style_to_v2(v2_line_style_to_v3(code)), v2_valid_line_style(code) ? code : 1);
    // Codes 4 to 7 come back as 3.
    EXPECT_EQ(v3_justification_to_v2(v2_justification_to_v3(code)), std::min(code, 3));
  }
  EXPECT_EQ(v2_format_to_v3('t'), static_cast<int>(cell_format::hh_mm_ss));
  EXPECT_EQ(v2_format_to_v3('z'), 0);
  EXPECT_EQ(v3_format_to_v2(static_cast<int>(cell_format::yy_mm_dd)), '*');
  // The largest int has to come out as the limit, with no overflow on the way.
  EXPECT_EQ(v2_col_width_to_v3(std::numeric_limits<int>::max()), max_col_width);
  EXPECT_EQ(v3_col_width_to_v2(50), 1);
}

}  // namespace
