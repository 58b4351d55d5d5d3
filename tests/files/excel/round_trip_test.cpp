// Both binary formats of other programs must give back every function that their codecs
// translate, with the value that it had.

#include <string>
#include <vector>

#include "../file_fixture.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "files/file_type.h"

using namespace norvu;

using test::at;

namespace {

// Entries are in the Lotus dialect without the leading =, which fill adds. The index fixes the
// cell: the first entry lands in D1, the second in D2, and so on down the column. The ranges point
// into the block A1..C3 that fill enters first, so a change to that block changes the results of
// most entries.
const char* const formulas[] = {
    "@SUM(A1..A3)",
    "@AVG(A1..A3)",
    "@MIN(A1..A3)",
    "@MAX(A1..A3)",
    "@COUNT(A1..A3)",
    "@STD(A1..A3)",
    "@VAR(A1..A3)",
    "@STDS(A1..A3)",
    "@VARS(A1..A3)",
    "@ABS(-A2)",
    "@INT(-2.5)",
    "@MOD(-7,3)",
    "@SQRT(A3)",
    "@EXP(1)",
    "@LN(A3)",
    "@LOG(A3)",
    "@SIN(1)+@COS(1)",
    "@TAN(1)+@ATAN(1)",
    "@ATAN2(1,2)",
    "@ASIN(0.5)+@ACOS(0.5)",
    "@PI*A2",
    "@ROUND(2.567,1)",
    "@IF(A1>1,10,20)",
    "@CHOOSE(1,5,6,7)",
    "@LENGTH(\"abc\")",
    "@UPPER(\"abc\")",
    "@LOWER(\"ABC\")",
    "@PROPER(\"ab cd\")",
    "@TRIM(\" a \")",
    "@LEFT(\"abc\",2)",
    "@RIGHT(\"abc\",2)",
    "@MID(\"abcdef\",2,3)",
    "@FIND(\"c\",\"abcabc\",3)",
    "@REPLACE(\"abcd\",1,2,\"x\")",
    "@REPEAT(\"ab\",3)",
    "@VALUE(\"12\")",
    "@STRING(3.14159,2)",
    "@EXACT(\"a\",\"a\")",
    "@CHAR(65)",
    "@CODE(\"A\")",
    "@DATE(1995,3,1)",
    "@YEAR(@DATE(1995,3,1))",
    "@MONTH(35000)",
    "@DAY(35000)",
    "@TIME(10,20,30)",
    "@HOUR(0.5)",
    "@MINUTE(0.51)",
    "@SECOND(0.501)",
    "@PMT(100,0.1,12)",
    "@PV(10,0.1,12)",
    "@FV(10,0.1,12)",
    "@NPV(0.1,A1..A3)",
    "@IRR(0.1,C1..C3)",
    "@SLN(100,10,5)",
    "@SYD(100,10,5,1)",
    "@DDB(100,10,5,1)",
    "@VLOOKUP(2,A1..B3,1)",
    "@HLOOKUP(2,A1..C2,1)",
    "@INDEX(A1..C3,1,1)",
    "@MATCH(2,A1..A3,0)",
    "@FACT(5)",
    "@TRUE+@FALSE",
    "@ISNUMBER(A1)",
    "@ISSTRING(A1)",
    "@NA",
    "2^(-1)+(-2)^2-2^2+2^3^2",
    "#NOT#(A1>2)#AND#A1<3#OR#0",
    "\"a\"&\"b\"",
    "A1*1234567.125",
    "@HEXTONUM(\"1F\")",
    "@GMEAN(A1..A3)",
    "@HMEAN(A1..A3)",
    "@SSE(A1..A3)",
    "@LNGAMMA(4)",
    "@PERCENTILE(A1..A3,0.5)",
    "@PRODUCT(A1..A3)",
    "@MEDIAN(A1..A3)",
    "@SUMPRODUCT(A1..A3,B1..B3)",
    "@CUMIPMT(0.1,12,100,1,2,0)",
};

/// In our own notation, which has more operators than the files.
const char* const native_formulas[] = {"A1>1 ? 2*A2 : -A3", "(A1 ? 5 : 6) + 1", "??+1"};

// Keeps the operands in A1..C3, the Lotus formulas in column D, single cells with a label or a
// name in E and the native formulas in F. A new formula may refer to A1..C3 without meeting the
// others.
class RoundTrip : public test::file_fixture {
 protected:
  void fill() {
    // The values suit the functions: A1..A3 rise, so the searches for 2 find the second row, and
    // C1..C3 are one payment out and two in, which gives @IRR a root near 13 percent.
    enter({{"A1", "=1"},
           {"A2", "=2"},
           {"A3", "=3"},
           {"B1", "=4"},
           {"B2", "=5"},
           {"B3", "=6"},
           {"C1", "=-100"},
           {"C2", "=60"},
           {"C3", "=60"}});
    for (std::size_t i = 0; i < std::size(formulas); ++i) {
      // The dialect must be passed, because operators such as #NOT# and ^ belong to Lotus
      // notation; enter, used for the native formulas below, takes ours.
      const std::string text = "=" + std::string{formulas[i]};
      ASSERT_TRUE(cell_set_formula(sheet, at(cell(i)), text, nullptr, nullptr,
                                   {.dialect = formula_dialect::lotus}))
          << text;
    }
    for (std::size_t i = 0; i < std::size(native_formulas); ++i) {
      enter("F" + std::to_string(i + 1), "=" + std::string{native_formulas[i]});
    }
    label("E1", R"(C:\DOS)");
    cell_prop_set(sheet, test::range("E1"), attr_kind::format,
                  {static_cast<int>(cell_format::fixed), 2});
    // Columns count from 0, so 4 is E, the column of the label above.
    col_set_width(sheet, 4, 1500);
    ASSERT_TRUE(range_name_define(sheet, "Totals", test::range("A1..A3")));
    enter("E2", "=@SUM(Totals)");
    recalc_sheet(sheet);
  }

  // Turns the index from 0 into a row from 1: cell(0) is D1.
  static std::string cell(std::size_t index) { return "D" + std::to_string(index + 1); }
};

TEST_F(RoundTrip, EveryTranslatedFunctionKeepsItsValue) {
  for (const file_type type : {file_type::xls, file_type::wk3}) {
    new_sheet();
    fill();
    std::vector<std::string> before;
    // The results are kept as shown text, because the list yields numbers, texts and errors such
    // as @NA, and one comparison then serves for all. They must be taken before new_sheet destroys
    // the sheet.
    for (std::size_t i = 0; i < std::size(formulas); ++i) before.push_back(shown(cell(i)));
    const std::string path = folder.path(type == file_type::xls ? "all.xls" : "all.wk3");
    file_write_sheet(sheet, path, type);
    new_sheet();
    file_read_sheet(sheet, path, type);
    for (std::size_t i = 0; i < std::size(formulas); ++i) {
      SCOPED_TRACE(std::string{formulas[i]} + " in " + path + " as " + input(cell(i)));
      EXPECT_EQ(shown(cell(i)), before[i]);
      EXPECT_TRUE(input(cell(i)).starts_with("="));
    }
    for (std::size_t i = 0; i < std::size(native_formulas); ++i) {
      const cell_address at = test::at("F" + std::to_string(i + 1));
      EXPECT_TRUE(input("F" + std::to_string(i + 1)).starts_with("=")) << native_formulas[i];
      // With A1 = 1 the test A1>1 fails and F1 gives -A3 = -3; in F2 the 1 counts as true, so 5 +
      // 1 = 6. F3 refers to a deleted cell and has no number, only an error.
      if (i < 2) {
        EXPECT_EQ(number("F" + std::to_string(i + 1)), i == 0 ? -3 : 6);
      } else {
        EXPECT_TRUE(cell_get_value(sheet, at).is_error()) << native_formulas[i];
      }
    }
    EXPECT_EQ(text("E1"), R"(C:\DOS)");
    EXPECT_EQ(col_get_width(sheet, 4), 1500);
    EXPECT_EQ(shown("E2"), "6");
    // Called for its side effect: it empties the list of dialogs, so that the xls pass leaves no
    // lines there for the wk3 pass.
    reports();
  }
}

}  // namespace
