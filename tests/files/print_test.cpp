/*
 * Checks PostScript and plain-text printing from single drawing calls up to whole print jobs
 * handed to a shell command. The first tests drive a ps_ctx directly and compare the text it
 * collects, or pass the finished document through render() so that Ghostscript judges it. The
 * Print tests fill a sheet, adjust the page and options members, then call print() or printed()
 * and read the resulting file back from a scratch folder. That folder is also the working
 * directory, so relative names in options and printer commands resolve there. Expected coordinates
 * are in points, with y negated because cells are measured downwards from the top of the page.
 */
#include "files/print/print.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/clock.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "file_fixture.h"
#include "files/ports/graph_print_port.h"
#include "files/print/postscript.h"
#include "files/print/print_job.h"
#include "files/printer_list.h"

using namespace norvu;

using test::at;
using test::holds;
using test::range;

namespace {

/// The text that Ghostscript finds on the pages; any PostScript error fails the test.
std::string render(const std::string& document) {
  const test::scratch_folder folder;
  std::string text;
  // The -q switch keeps Ghostscript's banner out of standard output, which matters to callers that
  // parse the result as numbers.
  EXPECT_TRUE(test::runs("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=txtwrite -sOutputFile=- " +
                             folder.write("a.ps", document),
                         &text));
  return text;
}

/// A document whose prolog is set aside.
ps_ctx open_bare(ps_color_mode mode = ps_color_mode::color) {
  ps_ctx ps = ps_open({.title = "t", .color_mode = mode});
  ps.text.clear();
  return ps;
}

TEST(PostScript, TheHeaderIsFilledInAtTheEnd) {
  ps_ctx ps = ps_open({.title = "a\nshowpage"});
  // The arguments are left, bottom, right and top, with y measured down from the page top. On a
  // page 792 high this box spans 792 - 100 = 692 to 792 - 20 = 772, and the second page spans 592
  // to 762, so the document's box is their union, 10 592 50.5 772.
  ps_page_begin(ps, 10, 100, 50.5, 20);
  ps_page_end(ps);
  ps_page_begin(ps, 30, 200, 40, 30);
  ps_page_end(ps);
  const std::string text = ps_close(ps);
  // A line break in the title becomes a question mark; otherwise the rest of the title would leave
  // the comment line and run as PostScript.
  EXPECT_TRUE(text.starts_with("%!PS-Adobe-2.0 EPSF-1.2\n%%Title: a?showpage\n"));
  EXPECT_TRUE(holds(text, "\n%%BoundingBox: 10 592 50.5 772" + std::string(25, ' ') +
                              "\n%%Pages: 2" + std::string(46, ' ') + "\n%%PageOrder"));
  EXPECT_TRUE(holds(text.substr(text.find("%%EndProlog")),
                    "%%Page: 2\n%%PageBoundingBox: 30 592 40 762\n%%PageOrientation: Portrait\n"
                    "0 792.000000 translate\n2 setlinecap\n1 setlinewidth\n\nshowpage\n"));
}

TEST(PostScript, StateIsWrittenOnlyWhenItMayHaveChanged) {
  ps_ctx ps = open_bare();
  const auto set_all = [&] {
    ps_set_font(ps, {2, 3, 4});
    ps_set_color(ps, 5);
    ps_set_line_width(ps, 0.5);
    // Taking the text out leaves it empty, so each expectation sees only what the latest call
    // wrote. The font {2, 3, 4} appears as F234.
    return std::exchange(ps.text, {});
  };
  const std::string all = "F234 C5 0.5 setlinewidth\n";
  EXPECT_EQ(set_all(), all);
  EXPECT_EQ(set_all(), "");
  // A restore brings back whatever graphics state was saved earlier, so the remembered font,
  // colour and width no longer count and must all be written again. The end of a page has the same
  // effect.
  ps_grestore(ps);
  EXPECT_EQ(set_all(), "R\n" + all);
  ps_page_end(ps);
  EXPECT_EQ(set_all(), "showpage\n%%PageTrailer\n" + all);
  // Only colour and width are replaced here, so the next set_all() writes those two again but not
  // the font.
  ps_set_rgb(ps, 1, 0, 0.25);
  ps_set_line_width_int(ps, 2);
  EXPECT_EQ(set_all(), "1 0 0.25 SC\n2 setlinewidth\nC5 0.5 setlinewidth\n");
}

TEST(PostScript, OperandsAndEscapes) {
  ps_ctx ps = open_bare(ps_color_mode::grey);
  // The text stops at the line break, so "lost" is not shown. Brackets and backslashes are
  // escaped, and the tab and the byte e9 become octal. The rectangle {3, 4, 5, 6} is written far
  // corner first, as 5 -6 3 -4.
  ps_clip_show(ps, "a(b)\\\t\xe9\nlost", 1, 2, {3, 4, 5, 6});
  ps_line(ps, 1, 2, 1.0 / 3, 1e7);
  ps_set_rgb(ps, 1, 0, 0);
  EXPECT_EQ(ps.text,
            "(a\\(b\\)\\\\\\011\\351) 1 -2 5 -6 3 -4 CS\n0.333333 -1e+07 1 -2 L\n0.3 SG\n");
}

TEST(PostScript, AnyFontColourOrNumberCanBePrinted) {
  ps_ctx ps = ps_open({.title = "t"});
  ps_page_begin(ps, 0, 792, 612, 0);
  for (int family = 0; family <= 16; ++family) {
    ps_set_font(ps, {family, family % 6, family % 9});
    ps_set_color(ps, family * 4);
    // The last baseline is 40 + 40 * 16 = 680, still inside the page height of 792.
    ps_show(ps, "abc", 10, 40 + 40 * family);
  }
  // PostScript has no numeral for infinity or NaN; written as plain words they would be undefined
  // names and stop the interpreter.
  ps_put_point(ps, std::numeric_limits<double>::infinity(), std::nan(""));
  ps_page_end(ps);
  EXPECT_TRUE(holds(render(ps_close(ps)), "\u03b1\u03b2\u03c7")) << "Symbol printed nothing";
}

TEST(PostScript, TextsAreAsWideAsTheInterpreterFindsThem) {
  const std::string sample = "Wil-0'`\xe9\xc6\xdf\xa3";
  ps_ctx ps = ps_open({.title = "t"});
  std::vector<double> widths;
  for (const int family : {1, 2, 3, 6, 7}) {
    for (int style = 1; style <= ps_style_count; ++style) {
      ps_set_font(ps, {family, style, 7});
      widths.push_back(ps_text_width(ps, sample));
      ps_escape(ps.text += '(', sample);
      // The stringwidth operator pushes a width and a height; pop drops the height and = prints
      // the width on its own line, in the same order as the widths vector.
      ps.text += ") stringwidth pop =\n";
    }
  }
  std::istringstream measured{render(ps_close(ps))};
  for (const double width : widths) {
    // Starting from zero makes a missing measurement fail the comparison instead of repeating the
    // previous one.
    double expected = 0;
    measured >> expected;
    EXPECT_NEAR(width, expected, 0.1);
  }
}

TEST(PostScript, ReadsFontMetricFiles) {
  // Fields may come in any order within a line. The width 667.5 is cut to 667, the ascender 700 is
  // the top of B's box, and the descender -210 is the bottom of p's. The codes -1 and 256 lie
  // outside the byte range, so their boxes and widths leave no trace.
  const ps_font_metrics font = ps_parse_afm(
      "Comment C 1\r\nFontName Own-Bold\r\nC 66 ; WX 667.5 ; N B ; B 1 -5 600 700 ;\n"
      "C 112 ; B 0 -210 5 450 ; WX 500 ;\nC -1 ; WX 9 ; B 0 -999 0 999 ;\nC 256 ; WX 9 ;\nC 7");
  EXPECT_EQ(font.name, "Own-Bold");
  EXPECT_EQ(font.measures.widths['B'], 667);
  EXPECT_EQ(font.measures.widths['p'], 500);
  EXPECT_EQ(font.measures.ascender, 700);
  EXPECT_EQ(font.measures.descender, -210);
}

TEST(PrintCommand, TheFileNameIsOneLiteralWordWhereverItStands) {
  const std::string name = "a b;'$(echo x)\"`echo y`%s.ps";
  for (const char* command : {"printf %%s %s", "printf %%s \"%s\"", "printf '%%s' '%s'"}) {
    std::string output;
    // The line goes through a real shell: had the quoting failed, $(echo x) or the backquotes
    // would have been expanded and the output would differ from the name.
    EXPECT_TRUE(test::runs(print_command_line(command, name), &output));
    EXPECT_EQ(output, name) << command;
  }
  // Only the first %s is replaced; other percent signs stay as they are. The ./ in front keeps a
  // name with a leading dash from being read as an option.
  EXPECT_EQ(print_command_line("lp %s %s %n 100%", "-x"), "lp './-x' %s %n 100%");
}

/// Runs in its own folder, where the temporary print file goes.
class Print : public test::file_fixture {
 protected:
  Print() {
    // former_folder_ is initialised before this body runs, so it still holds the directory from
    // before the change.
    std::filesystem::current_path(folder.path());
    sheet_set_default_size(sheet, sheet_axis::column, 1000);
    sheet_set_default_size(sheet, sheet_axis::row, 150);
    options.destination = print_destination::file;
    options.sheet_file = "out";
    page.page_footer = true;
  }
  ~Print() override {
    // This runs before the base class is destroyed, so the process has left the scratch folder by
    // then. The printer list outlives the fixture, hence the reset for later tests.
    std::filesystem::current_path(former_folder_);
    printer_list_set("Default:lpr %s");
  }

  bool print(packed_range cells = whole_sheet) {
    // The page options are stored again at every print, so a test can change the page member
    // between two calls.
    sheet_set_page_options(sheet, page);
    return print_range(sheet, cells, options, "book");
  }

  std::string printed(packed_range cells = whole_sheet) {
    EXPECT_TRUE(print(cells)) << reports();
    const std::string all = folder.read("out");
    // Text output has no prolog: find() then gives npos, adding 1 wraps to 0, and the whole file
    // is returned.
    return all.substr(all.find("%%EndProlog") + 1);
  }

  /// Such as "1-0 2-0 ".
  static std::string page_labels(const std::string& text) {
    std::string labels;
    for (std::size_t found = 0; (found = text.find("Page ", found + 1)) != text.npos;) {
      // Three characters are taken, so the labels come out whole only while both numbers have one
      // digit. The %%Page: comments do not match, as a colon follows the word.
      labels += text.substr(found + 5, 3) + ' ';
    }
    return labels;
  }

  page_options page;
  print_options options;

 private:
  std::filesystem::path former_folder_ = std::filesystem::current_path();
};

// A page holds 38 rows and 8 columns.
TEST_F(Print, CutsARangeIntoNumberedPages) {
  enter({{"A1", "first"}, {"I39", "last"}});
  EXPECT_EQ(page_labels(printed(range("A1..H38"))), "1-0 ");
  EXPECT_EQ(page_labels(printed(range("A1..H39"))), "1-0 2-0 ");
  // With a single page down, the pages across are numbered from 1; with two pages down, as in the
  // next check, they are numbered from 0.
  EXPECT_EQ(page_labels(printed(range("A1..I38"))), "1-1 1-2 ");
  EXPECT_EQ(page_labels(printed()), "1-0 1-1 2-0 2-1 ");
  const std::string text = render(folder.read("out"));
  EXPECT_LT(text.find("first"), text.find("Page"));
  EXPECT_TRUE(holds(text.substr(text.find("Page 2")), "last"));
  EXPECT_EQ(screen.message_line, "print output to out complete");
}

/// Of an empty address only the grid lines print, one for each run of empty addresses along a row
/// or a column; one with a background of its own still fills it.
TEST_F(Print, AnEmptyPlaceCostsOnlyItsGridLines) {
  enter({{"A1", "first"}, {"I39", "last"}});
  cell_prop_set(sheet, range("I5..I6"), attr_kind::colors, {2, 5});
  printed();
  const std::string all = folder.read("out");
  // The second page holds column I, rows 1 to 38. I39 falls on the fourth page, so only the two
  // coloured cells are not plain empty places here.
  const std::string empty_page =
      all.substr(all.find("%%Page: 2"), all.find("%%Page: 3") - all.find("%%Page: 2"));
  const auto count = [&](std::string_view ending) {
    int found = 0;
    for (std::size_t at = 0; (at = empty_page.find(ending, at)) != std::string::npos; ++at) ++found;
    return found;
  };
  // I5 and I6 are filled separately, which makes two. The strokes counted next add up as 36 + 1 +
  // 4 + 6 = 47.
  EXPECT_EQ(count(" F\n"), 2);
  // The bottom edges of 36 empty rows and the top edge of the page; the right and left edges of the
  // two runs down the column; and three edges of each coloured cell.
  EXPECT_EQ(count(" L\n"), 47);
  EXPECT_TRUE(holds(empty_page, "C5 "));
  EXPECT_TRUE(holds(render(all), "last"));
}

TEST_F(Print, FittingOverridesPageBreaks) {
  enter({{"A1", "1"}, {"Z300", "2"}});
  // The break comes behind row 2, so A3 starts the second page. Horizontal fitting squeezes the 26
  // columns onto one page but keeps this break; fitting both ways drops it.
  line_set_page_break(sheet, sheet_axis::row, 2, true);
  EXPECT_EQ(page_labels(printed(range("A1..A3"))), "1-0 2-0 ");
  page.fit = page_directions::horizontal;
  EXPECT_EQ(page_labels(printed(range("A1..Z3"))), "1-0 2-0 ");
  page.fit = page_directions::both;
  printed();
  // The page total stands in the header, which printed() cuts off, so the file itself is read.
  EXPECT_TRUE(holds(folder.read("out"), "\n%%Pages: 1 "));
}

TEST_F(Print, OptionsThatLeaveNoRoomStillGiveValidPages) {
  enter({{"A1", "1"}, {"A2", "2"}});
  page.scale = 0;
  page.top_margin = 65535;
  page.fit = page_directions::both;
  // Even with no room at all, each page takes one row, so the job moves forward and ends after two
  // pages.
  EXPECT_EQ(page_labels(printed()), "1-0 2-0 ");
  render(folder.read("out"));
}

TEST_F(Print, TitlesStandOnEveryPageUnlessTheyLeaveNothing) {
  enter({{"B2", "head"}, {"C3", "3"}, {"C4", "4"}});
  line_set_page_break(sheet, sheet_axis::row, 3, true);
  page.has_column_titles = page.has_row_titles = page.borders = true;
  page.column_titles = "A1..Z2";
  // As row titles this range would claim columns A to Z, more than the used A to C, and so leave
  // nothing to print. The column titles, rows 1 and 2, still repeat.
  page.row_titles = "A1..Z1";
  const std::string pages = printed();
  EXPECT_EQ(page_labels(pages), "1-0 2-0 ");
  EXPECT_TRUE(holds(pages.substr(pages.find("%%Page: 2")), "(head)"));
  EXPECT_TRUE(holds(render(folder.read("out")), "head"));
}

TEST_F(Print, DrawsCellsWithTheirLook) {
  enter({{"A1", "a label that runs on"}, {"A2", "-123456.78"}});
  cell_prop_set(sheet, range("A1"), attr_kind::underline, {int(cell_underline::on)});
  col_set_width(sheet, 0, 500);
  const std::string pages = printed();
  EXPECT_TRUE(holds(pages, "(a label that runs on) 2 -11.748 165.8 -17 0 -0 CS\n1 setlinewidth\n"));
  EXPECT_TRUE(holds(pages, "C3 (-123456.78) ")) << "a negative number is red";
  EXPECT_TRUE(holds(pages, "0 -35 0 -18 L\n1 -35 1 -18 L\n2 -35 2 -18 L\n")) << "marks of a cut";
  // A width of 1000 prints as 66.72 points, so column A at 500 takes 33.36. Printing from B1, the
  // label still starts in A, at 2 - 33.36 = -31.36, and only its overflow shows.
  EXPECT_TRUE(holds(printed(range("B1")), "(a label that runs on) -31.36 "));
}

TEST_F(Print, AUserFontWhoseNameCouldBreakThePageIsRefused) {
  enter("A1", "in its own font");
  cell_prop_set(sheet, range("A1"), attr_kind::font_family, {ps_family_count});
  // Each name holds a PostScript delimiter or a byte outside ASCII, which would end or alter the
  // font name where the page text uses it.
  for (const std::string name : {"Own}def", "(Own)", "/Own", "Own%", "Own\xe9"}) {
    const std::string metrics = folder.write("own.afm", "FontName " + name + "\nC 32 ; WX 9 ;\n");
    testing::internal::CaptureStderr();
    ps_load_afm(ps_family_count, 1, metrics);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: cannot get font " + metrics + "\n");

    ASSERT_TRUE(print()) << reports();
    const std::string pages = folder.read("out");
    EXPECT_FALSE(holds(pages, "Own")) << name;
    // With its font refused, the cell falls back to family 1, style 1, size 3.
    EXPECT_TRUE(holds(pages, "F113 (in its own font)"));
    EXPECT_TRUE(holds(render(pages), "in its own font"));
  }
}

TEST_F(Print, AResultComputedOnlyForPrintingStillOverflows) {
  enter({{"A1", "short"}, {"A2", "=A1"}});
  enter("A1", "a text that is far too long");
  // A2 must still be uncomputed here, or the print would not have to work out its value before
  // deciding the overflow. The clip edge 199.16 is three columns of 66.72 less 1, so the text runs
  // on through C.
  ASSERT_TRUE(cell_lookup(sheet, at("A2"))->stale());
  EXPECT_TRUE(holds(printed(), "(a text that is far too long) 2 -29.748 199.16 "));
}

TEST_F(Print, GraphsAreDrawnThroughTheirPort) {
  struct : graph_print_port {
    // The procedure has to reach the prolog, since the M0 written by ps_marker() would otherwise
    // be an undefined name to Ghostscript.
    void write_marker_procedures(std::string& out) override { out += "/M0 {} def\n"; }
    void print_in_cell(ps_ctx& ps, sheet_id, int) override { ps_marker(ps, 0); }
    void print_page(ps_ctx& ps, sheet_id, int) override { ps_put_int(ps, ps.setup.page_width); }
  } charts;
  charts.connect();
  enter("A1", "1");
  cell_set_graph(sheet, at("B2"), graph_new(sheet));
  // The origin is the top left corner of B2: one column of 66.72 across and one row of 18 down.
  // The horizontal scale is 66.72 / 72 = 0.926667.
  EXPECT_TRUE(holds(printed(), " C\n66.72 -18 translate\n0.926667 1 scale\nM0\nR\n"));
  render(folder.read("out"));

  page.orientation = page_orientation::landscape;
  // graph_print_ps() is called directly, not through print(), so the changed page options have to
  // be stored here. Landscape makes the page width 792.
  sheet_set_page_options(sheet, page);
  options.graph_file = "graph";
  ASSERT_TRUE(graph_print_ps(sheet, 1, options));
  EXPECT_NE(folder.read("graph").find("%%EndProlog\n\n792 "), std::string::npos);
}

TEST_F(Print, TextPages) {
  const fixed_clock clock{{{1996, 12, 25}, {9, 5, 7}}};
  options.type = printer_type::text;
  page = {.size = page_size::other,
          .custom_width = 300,
          .custom_height = 100,
          .top_margin = 13,
          .bottom_margin = 37,
          .left_margin = 6,
          .right_margin = 6,
          .header_text = {},
          .footer_text = {},
          .page_header = true,
          .page_footer = true,
          .has_column_titles = true,
          .row_titles = {},
          .column_titles = "A1"};
  enter({{"A1", "head"}, {"B4", "4"}, {"A5", "b"}});
  label("A2", "a\tz");
  const std::string header = "  book    09:05:07  Wednesday, December 25, 1996\n";
  const std::string footer = std::string(40, ' ') + "Page ";
  // Both pages come to eight lines: the title row repeats under the header, three rows of cells
  // fit, and blank lines push the footer to the last line before the form feed. The tab in A2
  // prints as one blank.
  EXPECT_EQ(printed(), header + "  head\n  a z\n  \n                      4\n  \n\n" + footer +
                           "1-0\f" + header + "  head\n  b\n  \n\n\n\n" + footer + "2-0\f");
}

TEST_F(Print, HandsTheFileToTheChosenPrinter) {
  printer_list_set("Broken:false %s\nCopy:cp %s copy\nbare\nNever:x");
  EXPECT_EQ(printer_list().size(), 3U);
  enter("A1", "1");
  printer_select(sheet, "Copy");
  // The choice of printer is kept with the sheet, so the options are fetched again to pick up its
  // command.
  options = sheet_get_print_options(sheet);
  ASSERT_TRUE(print());
  EXPECT_EQ(screen.message_line, "print output queued to printer");
  EXPECT_EQ(folder.read("copy"), folder.read("norv" + std::to_string(getpid()) + ".tmp"));

  options.destination = print_destination::both;
  options.sheet_file = "-a b;touch x.ps";
  ASSERT_TRUE(print());
  EXPECT_EQ(folder.read("copy"), folder.read(options.sheet_file));
  // The three files are the copy, the temporary file of the first job and the named output. A
  // fourth, x.ps, would mean that the shell had run part of the name.
  EXPECT_EQ(folder.names().size(), 3U);

  options.sheet_file = "missing/out";
  options.command = "touch ran";
  EXPECT_FALSE(print());
  EXPECT_EQ(reports(), "ERROR: Print - cannot write file missing/out\n");
  // The command must not run once the output file cannot be written; otherwise a file called ran
  // would appear.
  EXPECT_EQ(folder.names().size(), 3U);

  printer_select(sheet, "unknown");
  options = sheet_get_print_options(sheet);
  // Earlier jobs left a message here, and the last check joins this line to the reports.
  screen.message_line.clear();
  EXPECT_FALSE(print());
  // An unknown printer name falls back to the first entry of the list, whose command exits with
  // failure; the error names the command in place of a file.
  EXPECT_EQ(reports() + screen.message_line, "ERROR: Print - cannot write file false %s\n");
}

}  // namespace
