/*
 * Checks conversions between numbers, text, hexadecimal digits and named formats, and separates
 * functions that read a cell's value from those that read it as shown. For the latter, cells get
 * formats first, so that value and shown text differ.
 */
#include "engine/sheet/cell_props.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

class TextConversionFunctions : public test::function_test {
 protected:
  void set_format(std::string_view cells, cell_format format, int places) {
    cell_prop_set(sheet, test::range(cells), attr_kind::format, {static_cast<int>(format), places});
  }
};

TEST_F(TextConversionFunctions, ConvertNumbersAndText) {
  enter({{"A1", "label"}, {"A2", "=2.5"}});
  // "Inflation", "Nancy" and "0x1A" must each read as 0, though the C library's strtod would take
  // infinity, a NaN and 26 from them. Hexadecimal numbers are signed 32-bit values, so FFFFFFFF is
  // -1 and 2147483648 is too large. Leading zeros do not count towards the eight digits.
  expect({
      {R"(@VALUE("  -1.5e2 apples"))", -150},
      {R"(@VALUE("Inflation")+@VALUE("Nancy")+@VALUE("0x1A"))", 0},
      {"@STRING(2/3,2)", "0.67"},
      {"@STRING(A1,1)", "0.0"},
      {"@STRING(1,16)", message::places_out_of_range},
      {R"(@HEXTONUM(" 0000000ff "))", 255},
      {R"(@HEXTONUM("FFFFFFFF"))", -1},
      {R"(@HEXTONUM("1 2"))", message::non_hex_digits},
      {R"(@HEXTONUM("123456789"))", message::hex_too_large},
      {"@NUMTOHEX(-1)", "ffffffff"},
      {"@NUMTOHEX(2147483648)", message::magnitude_too_large},
      {"@S(A1..A2)&@S(A2)&@S(7)", "label"},
      {"@N(A2..A3)+@N(A1)+@N(1)", 3.5},
      {R"(@ANNOTATE("peak",1,A2))", "(1,2.5)peak"},
      {"@ANNOTATE(A1,1/3,2,3,1e7)", "(0.333333,2,3,1e+07)label"},
      {R"(@FORMAT(" fixed ",2,1234.5))", "1234.50"},
      {R"(@FORMAT("Dollars",1,A2))", "$2.5"},
      {R"(@FORMAT("dd-mmm-yy",0,34704))", "05-Jan-95"},
      {R"(@FORMAT("percent",0,A1))", "label"},
      {R"(@FORMAT("fixed",2,A3))", ""},
      {R"(@FORMAT("money",2,1))", message::unknown_format},
  });
}

TEST_F(TextConversionFunctions, SomeReadCellsAsTheyAreShown) {
  enter({{"A1", "=-1234.504"}, {"B1", "=@PI"}, {"A2", "'12abc"}, {"B2", "=0.125"}});
  set_format("A1", cell_format::dollars, 2);
  set_format("B1", cell_format::fixed, 2);
  set_format("B2", cell_format::percent, 1);
  // @VSUM adds the numbers as shown: -1234.5 rather than -1234.504, 3.14 for pi, 12 from "12abc"
  // and 12.5 from "12.5%". @STRLEN counts the five characters of "12.5%", three of "abc" and none
  // for the blank cell.
  expect({
      {R"(@STRCAT(A1..B2,"|",1/3))", "($1,234.50)3.1412abc12.5%|0.333333333333333"},
      {R"(@STRLEN(B2,"abc",C1))", 8},
      {"@STRLEN(1)", message::improper_argument_type},
      {"@VSUM(A1..B2,1)", -1234.5 + 3.14 + 12 + 12.5 + 1},
      {R"(@FORMAT("text",0,B1))", "=@PI"},
  });
  EXPECT_EQ(shown("A1"), "($1,234.50)");
}

}  // namespace
