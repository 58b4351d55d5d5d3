/*
 * Renders charts, prints them to PostScript and checks the document with independent programs as
 * well as by its text. The fixture renders into a recording surface and prints to a scratch file;
 * Ghostscript then reports where marks fall, and psselect how many pages it sees. Rendering has to
 * come before printing, since an unrendered graph yields no page. Both tools must be installed for
 * the tests that call them. Measurements are in points, 72 to the inch, with y growing upwards.
 */
#include "files/print/print.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "charts/chart_fixture.h"
#include "charts/render/graph_print.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/settings.h"
#include "files/native/nv3.h"
#include "files/print/postscript.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

struct page_box {
  double left, bottom, right, top;
};

// Reads the numbers after the first occurrence of the comment. A deferred value such as "(atend)"
// would fail the count of 4, so the document must state its box where the comment first stands.
page_box box_after(const std::string& text, std::string_view comment) {
  page_box box{};
  EXPECT_EQ(std::sscanf(text.substr(text.find(comment) + comment.size()).c_str(), "%lf %lf %lf %lf",
                        &box.left, &box.bottom, &box.right, &box.top),
            4);
  return box;
}

class Printing : public test::chart_fixture {
 protected:
  Printing() { printer.connect(); }

  void render_graph(int number) {
    picture = std::make_shared<test::recording_surface>(*graph_lookup(sheet, number));
    graph_render(sheet, number, picture);
  }

  // Writes to the same g.ps on each call and returns its contents, so a test can print the same
  // graph twice and compare.
  std::string print(int number) {
    print_options options;
    options.destination = print_destination::file;
    options.graph_file = folder.path("g.ps");
    EXPECT_TRUE(graph_print_ps(sheet, number, options));
    return folder.read("g.ps");
  }

  /// Where Ghostscript finds marks; it must run the document without error.
  page_box marks_of(const std::string& document) {
    // The bbox device reports on the error stream, hence 2>&1. At 144 dots per inch there are two
    // pixels to a point, which keeps the measured edges fine enough for the tolerances below.
    const std::string command =
        fmt::format("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -r144 '{}' >'{}' 2>&1",
                    folder.write("in.ps", document), folder.path("out"));
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.read("out");
    return box_after(folder.read("out"), "%%HiResBoundingBox:");
  }

  /// How many pages a reader of the page comments finds; psselect copies each that it sees.
  int pages_found(const std::string& document) {
    const std::string command =
        fmt::format("psselect -p1- '{}' '{}' 2>'{}'", folder.write("in.ps", document),
                    folder.path("selected.ps"), folder.path("out"));
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.read("out");
    const std::string report = folder.read("out");
    // The count follows "Wrote ", six characters long. Without that report the result is -1, which
    // cannot be mistaken for an empty document.
    const std::size_t wrote = report.find("Wrote ");
    return wrote == std::string::npos ? -1 : std::atoi(report.c_str() + wrote + 6);
  }

  test::scratch_folder folder;
  chart_printer printer{[this](sheet_id, int number) { render_graph(number); }};
};

TEST_F(Printing, EveryKindOfTheExampleFitsItsPictureAndItsPage) {
  ASSERT_TRUE(nv3_read_sheet(sheet, test::source_path("data/examples/charts.nv3")));
  unsigned kinds = 0;
  for (int number = 1; const graph_def* graph = graph_lookup(sheet, number); ++number) {
    SCOPED_TRACE(graph->name);
    // Sets one bit per type code, so the final comparison shows which kinds the example covers.
    // Bits 11 and 12 are expected to stay clear.
    kinds |= 1U << static_cast<int>(graph_type{graph->type});
    EXPECT_TRUE(graph_in_cell(sheet, number));
    render_graph(number);
    ASSERT_FALSE(picture->blank());
    for (const auto& label : picture->labels) {
      const text_metrics size = picture->measure_text(label.text, label.font);
      const auto [x, y] = label.start;
      // A vertical label runs upwards from its start, so its width counts against y and its ascent
      // extends to the left. A horizontal one extends right by its width and up by its ascent.
      EXPECT_GE(x - (label.vertical ? size.ascent : 0), 0);
      EXPECT_GE(y - (label.vertical ? size.width : size.ascent), 0);
      EXPECT_LE(x + (label.vertical ? 0 : size.width), picture->picture->width);
      EXPECT_LE(y + size.descent, picture->picture->height);
    }

    const std::string document = print(number);
    EXPECT_EQ(pages_found(document), 1);
    const page_box claimed = box_after(document, "%%BoundingBox:"), marks = marks_of(document);
    // The top must agree within 5 points either way. The other sides may fall short of the claimed
    // box but exceed it by at most 2.
    EXPECT_NEAR(marks.top, claimed.top, 5);
    EXPECT_GE(marks.left, claimed.left - 2);
    EXPECT_GE(marks.bottom, claimed.bottom - 2);
    EXPECT_LE(marks.right, claimed.right + 2);
  }
  EXPECT_EQ(kinds, 0b110'0111'1111'1111U);
  EXPECT_TRUE(screen.dialogs.empty());
}

TEST_F(Printing, AGraphThatWasNeverRenderedGivesOnlyTheProlog) {
  quick(graph_type::xy, "A1");
  const std::string document = print(1);
  EXPECT_EQ(document.find("%%Page:"), std::string::npos);
  // Line styles and markers are defined even if no chart uses them. In M17 the matrix negates y to
  // turn the triangle over; its side is 5, so its height is 5 * 0.8660 = 4.3301, half of it on
  // each side of the origin.
  for (const char* line : {
           "\n/LS0 {[] 0 setdash} bind def\n",
           "\n/LS3 {[2.000 4.000 2.000 4.000 ] 0 setdash} bind def\n",
           "\n/M9 { [] 0 setdash 2 setlinewidth 0 setlinejoin 0 setlinecap 1 0 moveto 0 -8 rlineto "
           "stroke} bind def\n",
           "\n/M17 { [ 1 0 0 -1 0 0 ] concat [] 0 setdash 1.0 setlinewidth 0 setlinejoin 2 "
           "setlinecap 0 2.1651 moveto 2.5 -4.3301 rlineto -5 0 rlineto 2.5  4.3301 rlineto gsave "
           "0 setgray fill grestore stroke} bind def\n",
       }) {
    EXPECT_NE(document.find(line), std::string::npos) << line;
  }
}

TEST_F(Printing, ThePageOptionsPlaceAndExpandTheChart) {
  quick(graph_type::xy, "A1");
  render();
  const page_box plain = box_after(print(1), "%%BoundingBox:");
  // The page is 612 by 792 points. The chart starts 36 in from the left and 72 down from the top.
  EXPECT_NEAR(plain.left, 36, 0.01);
  EXPECT_NEAR(plain.top, 792 - 72, 0.01);

  page_options options;
  options.centring = page_directions::both;
  options.expand_graph = true;
  sheet_set_page_options(sheet, options);
  const page_box expanded = box_after(print(1), "%%BoundingBox:");
  // Expanded, the chart fills the width left by margins of 36 on both sides. Centred, it has equal
  // space down to 36 and up to 720.
  EXPECT_NEAR(expanded.right - expanded.left, 612 - 72, 0.01);
  EXPECT_NEAR(expanded.bottom - 36, 720 - expanded.top, 0.01);
}

TEST_F(Printing, AChartInACellStaysInItsRectangleEvenWithValuesFarOffItsScale) {
  fill_rows({"1", "1e30", "2"});
  graph_def& graph = quick(graph_type::xy, "A1..A3");
  // A fixed scale is needed here, as automatic scaling would stretch to take in 1e30. The dotted
  // line then runs far out of the plot and has to be cut off.
  graph.y.auto_scale = 0;
  graph.datasets[0].line_style = graph_line::dotted;
  ps_ctx ps = ps_open({});
  ps_page_begin(ps, 0, 792, 612, 0);
  // The offset of 100 from the top left puts the cell's upper edge at 792 - 100 = 692 from the
  // bottom of the page. The limits below are 55 * 7.2 = 396 wide and 25 * 12 = 300 high.
  ps_translate(ps, 100, 100);
  printer.print_in_cell(ps, sheet, 1);
  ps_page_end(ps);

  const page_box marks = marks_of(ps_close(ps));
  EXPECT_TRUE(marks.left > 100 && marks.right < 100 + 55 * 7.2);
  EXPECT_TRUE(marks.top < 692 && marks.bottom > 692 - 25 * 12);
  // A blank or nearly blank cell would pass the limits above, so the marks must also be wide.
  EXPECT_GT(marks.right - marks.left, 300);
}

}  // namespace
