#include "engine/display/overflow.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "file_fixture.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "files/text/import_number.h"

using namespace norvu;

using test::at;
using test::holds;
using test::range;

namespace {

constexpr std::string_view awkward = R"(say "hi", <b> & 50%)";

class Export : public test::file_fixture {
 protected:
  Export() { sheet_set_default_size(sheet, sheet_axis::column, 800); }

  std::string exported(export_kind kind, packed_range cells = whole_sheet) {
    span_refresh(sheet);
    EXPECT_TRUE(export_file(sheet, folder.path("out"), cells, kind));
    return folder.read("out");
  }

  template <class Value>
  void set(std::string_view cells, attr_kind kind, Value value, int second = 0) {
    cell_prop_set(sheet, range(cells), kind, {static_cast<int>(value), second});
  }
};

TEST_F(Export, DelimitedValues) {
  enter({{"A1", "=1/3"}, {"B2", "=1/0"}, {"C2", "=A1*3e300"}});
  const cell_value missing = cell_value::of_na();
  cell_set_formula(sheet, at("C1"), "=Z1", nullptr, &missing);
  label("A2", "a\t\"b\"\\");
  EXPECT_EQ(exported(export_kind::tsv, range("A1..C2")),
            "0.333333333333333\t\tN/A\na\\t\\\"b\\\"\\\\\tError!\t1e+300\n");
  EXPECT_EQ(exported(export_kind::csv, range("A1..C2")),
            "0.333333333333333,,\"N/A\"\n\"a\\t\\\"b\\\"\\\\\",\"Error!\",1e+300\n");
}

TEST_F(Export, AnotherReaderFindsTheSameCsvFields) {
  label("A1", awkward);
  label("B1", "ends in \\");
  enter("C1", "7");
  exported(export_kind::csv, range("A1..C1"));
  std::string fields;
  ASSERT_TRUE(test::runs(R"(python3 -c 'import csv, sys
print(*next(csv.reader(sys.stdin, escapechar="\\")), sep="|")' <)" +
                             folder.path("out"),
                         &fields));
  EXPECT_EQ(fields, std::string{awkward} + "|ends in \\|7\n");
}

TEST_F(Export, NothingToExportMakesNoFile) {
  enter("A1", "1");
  for (const export_kind kind : {export_kind::text, export_kind::tsv, export_kind::csv,
                                 export_kind::latex, export_kind::html}) {
    EXPECT_FALSE(export_file(sheet, folder.path("out"), range("B2..FAN32767"), kind));
  }
  EXPECT_TRUE(folder.names().empty());
  EXPECT_EQ(reports(), "");
}

TEST_F(Export, FixedWidthTextLooksLikeTheScreen) {
  enter({{"A1", "left"}, {"B1", "12.5"}, {"C1", "mid"}, {"A3", "a label that runs on"}});
  label("B4", "two\nlines");
  label("A5", "a\tb");
  enter({{"A4", "1"}, {"C5", "c"}, {"C6", "=\"\""}});
  set("C1", attr_kind::justification, cell_justification::centre);
  EXPECT_EQ(exported(export_kind::text),
            "left         12.5   mid\n"
            "\n"
            "a label that runs on\n"
            "       1 two\n"
            "         lines\n"
            "a b               c\n");
  EXPECT_EQ(export_text_memory(sheet, range("B3..C3")), "hat runs on\n");
  EXPECT_EQ(export_text_memory(sheet, range("C4"), {{{1, 1}}, {{0, 0}}}),
            "left       mid\n       1\n");
}

TEST_F(Export, ANumberIsStarredOutOnlyWhereItWouldLoseDigits) {
  set("A1..B4", attr_kind::format, cell_format::fixed, 0);
  set("A3..A4", attr_kind::justification, cell_justification::left);
  enter({{"A1", "12345678"}, {"A2", "123456789"}, {"A3", "12345678901"}, {"A4", "12345678901"}});
  enter({{"B3", "5"}, {"B4", "text"}});
  EXPECT_EQ(exported(export_kind::text), "12345678\n*********\n12345678901     5\n*********text\n");
}

TEST_F(Export, Html) {
  label("A1", awkward);
  enter("B2", "5");
  set("B2", attr_kind::font_style, cell_font_style::bold_italic);
  set("B2", attr_kind::font_size, 5);
  EXPECT_EQ(exported(export_kind::html, range("A1..B2")),
            "<!-- Created by Norv version 3.1.1h -->\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n"
            "<TABLE border=2 cellpadding=3 cellspacing=4>\n"
            "<TR> <TD> say &quot;hi&quot;, &lt;b&gt; &amp; 50%  </TD><TD></TD></TR>\n"
            "<TR> <TD></TD><TD ALIGN = RIGHT><B><I><BIG> 5 </B></I></BIG> </TD></TR>\n"
            "</TABLE>\n</BODY>\n</HTML>\n");
}

TEST_F(Export, LatexMakesATabularForEachPage) {
  enter({{"A1", "R&D, at length"}, {"A2", "x"}, {"B2", "0.5"}, {"A3", "1"}, {"B3", "2"}});
  enter("B4", "end");
  set("B2", attr_kind::format, cell_format::percent, 0);
  set("A2", attr_kind::underline, cell_underline::on);
  set("A2", attr_kind::font_style, cell_font_style::bold);
  set("B3", attr_kind::format, cell_format::hidden);
  line_set_page_break(sheet, sheet_axis::row, 3, true);
  const std::string widths =
      R"(\multicolumn{1}{c}{\rule{8.00ex}{0ex}} & \multicolumn{1}{c}{\rule{8.00ex}{0ex}})"
      " \\\\[-\\arraystretch pc]\n\\end{tabular}\n";
  EXPECT_EQ(exported(export_kind::latex), R"(% Norv -> LaTeX (Page 1-0)
\begin{tabular}{|l|r|}
\hline
\multicolumn{2}{|l|}{R\&D, at length} \\
\hline
\underline{\bf x} & 50\% \\
\hline
\multicolumn{1}{|r|}{1} &  \\
\hline
)" + widths + R"(
\newpage

% Norv -> LaTeX (Page 2-0)
\begin{tabular}{|l|l|}
\hline
 & end \\
\hline
)" + widths);
}

TEST_F(Export, LatexCompilesWhateverTheLabelsHold) {
  sheet_set_grid_lines(sheet, false);
  int row = 0;
  for (const char* each : {"\\input{missing}", "{$&#^_%~", "[a]", "*", "bell\a", "two\n[lines"}) {
    label(cell_name({++row, 0}), each);
  }
  enter("D1", "-1234.5");
  set("D1", attr_kind::format, cell_format::dollars, 2);
  sheet_set_default_size(sheet, sheet_axis::column, 2000);
  folder.write("a.tex", "\\documentclass{article}\\begin{document}\n" +
                            exported(export_kind::latex) + "\\end{document}\n");
  EXPECT_TRUE(test::runs("cd " + folder.path() + " && latex -halt-on-error a.tex </dev/null"));
}

TEST(ImportNumber, RecognisesNumbersAndTheirFormats) {
  using enum cell_format;
  const std::pair<const char*, imported_number> numbers[] = {
      {" 3.14 ", {3.14, fixed, 2}},
      {"-.5", {-0.5, fixed, 1}},
      {"1e5", {1e5, scientific, 0}},
      {"1.25E-2", {0.0125, scientific, 2}},
      {"$1,234.50", {1234.5, dollars, 2}},
      {"($7)", {-7, dollars, 0}},
      {"(12)", {-12, comma, 0}},
      {"1,000,000", {1e6, comma, 0}},
      {"0.50000000000000000000", {0.5, fixed, 15}},
  };
  for (const auto& [token, expected] : numbers) {
    const auto found = import_scan_token(token);
    ASSERT_TRUE(found) << token;
    EXPECT_EQ(std::tie(found->value, found->format, found->places),
              std::tie(expected.value, expected.format, expected.places))
        << token;
  }
  for (const char* token : {"", "-", ".", "e", "1,23", "1.5,000", "1.2.3", "1-2", "(-1)", "(1e2)",
                            "(12", "12)", "1 2", "0x10", "inf", "1e999", "-$5"}) {
    EXPECT_FALSE(import_scan_token(token)) << token;
  }
}

class Import : public Export {
 protected:
  bool import(import_kind kind, std::string_view bytes, std::string_view where = "A1") {
    return import_file(sheet, folder.write("in", bytes), range(where), kind);
  }

  /// The cells from A1 to the last that has content, as "a|#1/b|".
  std::string cells() {
    std::string all;
    const packed_range used = sheet_get_used_range(sheet).value_or(range("A1"));
    for (int row = 1; row <= used.last_row(); ++row) {
      for (int col = 0; col <= used.last_col(); ++col) {
        const cell_value& value = cell_get_value(sheet, {row, col});
        if (value.is_number()) all += '#' + input(cell_name({row, col})).substr(1);
        if (value.has_text()) all += value.text();
        all += '|';
      }
      all.erase(all.find_last_not_of('|') + 1) += '/';
    }
    all.pop_back();
    return all;
  }
};

TEST_F(Import, FindsTheColumnsOfPlainText) {
  const struct {
    import_options options;
    const char* text;
    const char* cells;
  } cases[] = {
      {{100, false}, "a  b\naa bb", "a|b/aa|bb"},
      {{100, false}, "  new york\t  5\r\n  los angeles\t125\r\n", "new|york|#5/los|angeles|#125"},
      {{100, false}, "a b c\nabc d\n\n\\t\a\xe9", "a b|c/abc|d//\\t\xe9"},
      {{0, false}, "a  b\nc  d", "a  b/c  d"},
      {{60, false}, "aa bb cc\naa bb cc\nabcde cc", "aa|bb|cc/aa|bb|cc/abcde||cc"},
      {{100, true}, "a b   c\nd", "a|b|c/d"},
      {{100, false}, " \n\t\n", ""},
  };
  for (const auto& each : cases) {
    new_sheet();
    sheet_set_import_options(sheet, each.options);
    EXPECT_TRUE(import(import_kind::text, each.text));
    EXPECT_EQ(cells(), each.cells) << each.text;
  }
}

TEST_F(Import, PastedTextReplacesItsBlockAndCanBeUndone) {
  enter({{"B2", "old"}, {"D1", "=A1*2"}});
  ASSERT_TRUE(import_paste_text(sheet, "$1,234.50 x\n(12)", range("A1")));
  EXPECT_EQ(cells(), "#1234.5|x||#A1*2/#-12");
  EXPECT_EQ(shown("A1") + shown("A2") + shown("D1"), "$1,234.50 (12)2469");
  undo_perform(sheet);
  EXPECT_EQ(cells(), "|||#A1*2/|old");

  set("B2", attr_kind::protection, cell_protection::locked);
  sheet_set_protection(sheet, true);
  EXPECT_FALSE(import_paste_text(sheet, "a b\nc d", range("A1")));
  EXPECT_EQ(reports(), "ERROR: Paste - would alter protected cells \n");
  EXPECT_EQ(cells(), "|||#A1*2/|old");
}

TEST_F(Import, DelimitedFields) {
  const std::string far(511, 'x');
  const struct {
    import_kind kind;
    std::string text;
    std::string cells;
  } cases[] = {
      {import_kind::csv, "1, \ta,,\"x,y\"\r\n\r\n\"1,000\"", "#1|a||x,y//#1000"},
      {import_kind::csv, R"("a""b","c\"d","e\\",f)", R"(a"b|c"d|e\|f)"},
      {import_kind::csv, "\"\",\"\"\"\",a\tb\a\xe9\\n", "|\"|a b\xe9\n"},
      {import_kind::csv, "\"two\r\nlines\",b\rc", "two\nlines|b/c"},
      {import_kind::csv, "5\" disk\n8\" disk", "5 disk/8 disk"},
      {import_kind::csv, "\"open\n" + far + "\"", "open/" + far},
      {import_kind::tsv, "\"a\t\t b,c\"\n\\\"q\\\"\t2", "\"a||b,c\"/\"q\"|#2"},
  };
  for (const auto& each : cases) {
    new_sheet();
    EXPECT_TRUE(import(each.kind, each.text));
    EXPECT_EQ(cells(), each.cells) << each.text;
  }
}

TEST_F(Import, DelimitedFieldsOverwriteCellsButNotTheirAttributes) {
  enter({{"A1", "1"}, {"B1", "old"}, {"A2", "kept"}, {"C1", "=A1*2"}});
  set("A1", attr_kind::format, cell_format::percent, 0);
  ASSERT_TRUE(import(import_kind::csv, "2.50,\n\n"));
  EXPECT_EQ(shown("A1") + shown("B1") + shown("A2") + shown("C1"), "250%kept5");

  ASSERT_TRUE(import(import_kind::tsv, "a\tb\tc\nd\n", "FAM32767"));
  EXPECT_EQ(shown("FAM32767") + shown("FAN32767"), "ab");
}

TEST_F(Import, GivesBackWhatWasExported) {
  const std::string labels[] = {std::string{awkward}, "a\\", "tab\tand\nline",
                                std::string(511, '"')};
  for (const auto& [out, in] : {std::pair{export_kind::csv, import_kind::csv},
                                {export_kind::tsv, import_kind::tsv},
                                {export_kind::cells, import_kind::cells}}) {
    new_sheet();
    for (int col = 0; const std::string& each : labels) label(cell_name({1, col++}), each);
    ASSERT_TRUE(import(in, exported(out, range("A1..D1")), "A5"));
    for (int col = 0; const std::string& each : labels)
      EXPECT_EQ(text(cell_name({5, col++})), each);
  }
}

TEST_F(Import, Refusals) {
  for (const import_kind kind : {import_kind::text, import_kind::cells, import_kind::csv}) {
    sheet_set_protection(sheet, true);
    EXPECT_FALSE(import(kind, "1"));
    EXPECT_EQ(reports(), "ERROR: Import - not allowed with protection enabled \n");
    sheet_set_protection(sheet, false);
    EXPECT_FALSE(import_file(sheet, folder.path("missing"), range("A1"), kind));
    EXPECT_EQ(reports(), "ERROR: Import - cannot read file " + folder.path("missing") + "\n");
  }
  EXPECT_FALSE(import(import_kind::cells, "plain text"));
  EXPECT_TRUE(holds(reports(), "not a valid NV3 file"));
}

}  // namespace
