// Two other programs read what the Excel writer makes, without a warning and with our values.

#include <string>

#include "../file_fixture.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sizes.h"
#include "files/file_type.h"

using namespace norvu;

using test::holds;

namespace {

class OutsideReaders : public test::file_fixture {
 protected:
  /// Bold totals, numbers, texts with accents, errors, a formula of each kind of result, a width,
  /// names of an area and of one cell, a name that the file cannot hold, a repeating label and
  /// cells of each protection.
  std::string save_varied_sheet() {
    enter({{"A1", "Item"}, {"B1", "Amount"}, {"C1", "Text"}, {"D1", "Logic"}});
    label("C1", "Cr\xE8me");  // Latin-1
    enter({{"A2", "Bread"}, {"B2", "2.5"}, {"C2", "=@UPPER(A2)"}, {"D2", R"(="a\"b")"}});
    enter({{"A3", "Milk"}, {"B3", "1.25"}, {"C3", "=1/0"}, {"D3", "=@NA"}});
    EXPECT_TRUE(range_name_define(sheet, "Goods", test::range("B2..B3")));
    EXPECT_TRUE(range_name_define(sheet, "Goods_of_the_whole_year", test::range("B2..B3")));
    EXPECT_TRUE(range_name_define(sheet, "Price", test::range("B2")));
    enter({{"A4", "Total"}, {"B4", "=@SUM(Goods)"}, {"C4", "=B2>B3"}, {"D4", "=!B2"}});
    enter({{"A5", "//r-="}, {"B5", "=Price*2"}, {"A6", "=@SUM(Goods_of_the_whole_year)"}});
    cell_prop_set(sheet, test::range("A4..B4"), attr_kind::font_style,
                  {static_cast<int>(cell_font_style::bold), 0});
    cell_prop_set(sheet, test::range("B2"), attr_kind::protection,
                  {static_cast<int>(cell_protection::locked), 0});
    cell_prop_set(sheet, test::range("B3"), attr_kind::protection,
                  {static_cast<int>(cell_protection::unprotected), 0});
    col_set_width(sheet, 0, 1500);
    const std::string path = folder.path("varied.xls");
    EXPECT_FALSE(file_write_sheet(sheet, path, file_type::xls));
    EXPECT_TRUE(holds(screen.message_line, "range name is longer than 19 characters"));
    return path;
  }
};

// Every warning goes to the log, which must hold the cells and nothing else. A formula's cached
// result is its number, and 0 for a text or an error.
constexpr const char* xlrd_script = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stdout)
sheet = book.sheet_by_index(0)
for row in range(sheet.nrows):
    print(*(repr(sheet.cell_value(row, col)) for col in range(sheet.ncols)), sep="|")
def xf(row, col):
    return book.xf_list[sheet.cell_xf_index(row, col)]
def font(row, col):
    return book.font_list[xf(row, col).font_index]
print("heights", font(1, 0).height, font(3, 0).height, "bold", font(3, 0).bold)
print("locked", *(xf(row, 1).protection.cell_locked for row in (0, 1, 2)))
print("fill", xf(4, 0).alignment.hor_align)
print("width", sheet.colinfo_map[0].width)
)";

TEST_F(OutsideReaders, XlrdFindsOurCellsFontsProtectionAndWidths) {
  const std::string path = save_varied_sheet();
  const std::string script = folder.write("read.py", xlrd_script);
  std::string output;
  ASSERT_TRUE(
      test::runs("PYTHONIOENCODING=utf-8 /usr/bin/python3 " + script + " " + path, &output));
  EXPECT_EQ(output,
            "'Item'|'Amount'|'Cr\xC3\xA8me'|'Logic'\n"
            "'Bread'|2.5|0.0|0.0\n"
            "'Milk'|1.25|0.0|0.0\n"
            "'Total'|3.75|1.0|0.0\n"
            "'-='|5.0|''|''\n"
            "'=@SUM(Goods_of_the_whole_year)'|''|''|''\n"
            "heights 240 240 bold 1\n"
            "locked 0 1 0\n"
            "fill 4\n"
            "width 3840\n");
}

TEST_F(OutsideReaders, GnumericComputesOurValues) {
  const std::string path = save_varied_sheet();
  std::string output;
  ASSERT_TRUE(test::runs("ssconvert " + path + " " + folder.path("varied.csv"), &output));
  EXPECT_EQ(output, "");
  EXPECT_EQ(folder.read("varied.csv"),
            "Item,Amount,Cr\xC3\xA8me,Logic\n"
            "Bread,2.5,BREAD,\"a\"\"b\"\n"
            "Milk,1.25,#DIV/0!,#N/A\n"
            "Total,3.75,TRUE,FALSE\n"
            "-=,5,,\n"
            "=@SUM(Goods_of_the_whole_year),,,\n");
}

}  // namespace
