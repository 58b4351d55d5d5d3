/*
 * Covers references built from text or numbers, then lookups, pattern matches and interpolation.
 * Each test fills a small sheet and evaluates formulas that read it by address, so the layout and
 * the expected values belong together. Blank cells inside the ranges are part of the cases, and
 * some ranges run far past the data on purpose.
 */
#include "engine/sheet/settings.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

using LookupFunctions = test::function_test;

TEST_F(LookupFunctions, BuildAndInspectReferences) {
  // B2 and C2 hold 1 and 2, B3 and C3 hold 3 and 4.
  fill("B2", {{1, 2}, {3, 4}});
  enter("D7", "=@ROW()*100+@COL()");
  // Rows count from 1 and columns from 0: D7 is row 7, column 3, hence 703, and @CELLREF(1,3) is
  // B3. @RANGEREF takes its corners in either order, so rows 9 and 2 span 8 rows. A range answers
  // with its first row.
  expect({
      {"D7", 703},
      {R"(@@("C3"))", 4},
      {R"(@SUM(@@("B2..C2")))", 3},
      {R"(@@("zz"))", message::argument_not_reference},
      {"@ROW(C5..D9)*100+@COL(C1)", 502},
      {"@ROWS(A1..C5)*100+@COLS(A1..C5)", 503},
      {"@ROWS(A1)", message::improper_argument_type},
      {"@COLS()", message::wrong_argument_count},
      {"@CELLREF(1,3)", 3},
      {"@CELLREF(1,0)", message::invalid_cell_reference},
      {"@SUM(@RANGEREF(1,2,2,3))", 10},
      {"@ROWS(@RANGEREF(2,9,1,2))", 8},
      {"@RANGEREF(0,1,4096,1)", message::invalid_range_reference},
  });
}

TEST_F(LookupFunctions, FindTheLastKeyNotAboveANumber) {
  fill("A1", {{1, 10}, {2, 20}, {3, 30}});
  enter({{"C2", "two"}, {"E1", "=-1"}, {"E2", "label"}, {"E4", "=5"}, {"E5", "=1/0"}});
  // @HLOOKUP searches the top row, 1 and 10: 12 stops at column B and two rows down finds 30,
  // while 9 stops at column A and finds 3. @VLOOKUP with offset 2 reads the blank C1 as 0.
  expect({
      {"@VLOOKUP(2.5,A1..C3,1)", 20},
      {"@VLOOKUP(2,A1..C3,2)", "two"},
      {"@VLOOKUP(1,A1..C3,2)", 0},
      {"@VLOOKUP(9,A1..C3,1)", 30},
      {"@VLOOKUP(9,A1..C32767,1)", 0},
      {"@VLOOKUP(0.5,A1..C3,1)", message::lookup_failed},
      {"@VLOOKUP(1,A1..C3,3)", message::column_offset_out_of_range},
      {"@VLOOKUP(-0.5,E1..E5,0)", "label"},
      {"@VLOOKUP(6,E1..E5,0)", message::cell_operand_error},
      {"@HLOOKUP(12,A1..B3,2)", 30},
      {"@HLOOKUP(9,A1..B3,2)", 3},
      {"@HLOOKUP(1,A1..B3,-1)", message::row_offset_out_of_range},
  });
}

TEST_F(LookupFunctions, FindALabelUnderTheSheetsCollation) {
  enter({{"A1", "Apple"}, {"A3", "pear"}, {"B1", "=1"}, {"B3", "=3"}});
  // Case matters at first, so apple is not Apple and the lookup fails instead of settling for a
  // near key.
  expect({{R"(@VLOOKUP("pear",A1..B9,1))", 3},
          {R"(@VLOOKUP("apple",A1..B9,1))", message::lookup_failed}});
  sheet_set_case_order(sheet, case_order::ignored);
  expect({{R"(@VLOOKUP("apple",A1..B9,1))", 1}});
}

TEST_F(LookupFunctions, MatchGivesAPosition) {
  enter({{"A1", "a"}, {"C1", "bc"}, {"D1", "=7"}, {"E1", "=1"}, {"G1", "=3"}});
  enter("H1", R"(=@REPEAT("a",500))");
  // Without a third argument a number must match exactly, so 5 is not found. A positive one, even
  // 0.5, takes the largest number not above 5, and a negative one the smallest not below 2; both
  // land on 3, the third number. With text a match type of 1 is refused.
  expect({
      {R"(@MATCH("b*",A1..H1))", 3},
      {R"(@MATCH("?",A1..H1))", 1},
      {R"(@MATCH("B?",A1..H1))", message::no_match},
      {R"(@MATCH(@REPEAT("*a",40)&"b",A1..H1))", message::no_match},
      {R"(@MATCH("a",A1..H1,1))", message::string_match_type},
      {"@MATCH(1,A1..FAN1)", 2},
      {"@MATCH(5,A1..H1)", message::no_match},
      {"@MATCH(5,A1..H1,0.5)", 3},
      {"@MATCH(2,A1..H1,-1)", 3},
      {"@MATCH(1,A1..B2)", message::improper_dimensions},
  });
}

TEST_F(LookupFunctions, Interpolate) {
  fill("A1", {{1, 10, 1.5, 0.5}, {2, 20, 3, 15}, {4, 60, 2, 20}});
  // 4.1 is beyond the last point and is refused, as is a row whose x and y are blank.
  expect({
      {"@INTERP2D(A1..A3,B1..B3,2.5)", 30},
      {"@INTERP2D(A1..A3,B1..B3,4.1)", message::no_interpolation},
      {"@INTERP2D(A1..A3,B1..B2,2)", message::improper_dimensions},
      {"@INTERP2D(A1..A4,B1..B4,2)", message::non_numeric_vector},
  });
  // Each position gives one row: 1.5 lies halfway from 10 to 20, 3 halfway from 20 to 60, and 2 is
  // a point itself.
  expect_block("@INTERP2D(A1..A3,B1..B3,C1..C3)", {{15}, {40}, {20}});

  // x y, with x down the side and y along the top.
  fill("F1", {{0, 10, 20, 40}, {1, 10, 20, 40}, {2, 20, 40, 80}, {4, 40, 80, 160}});
  // The table holds x times y, so 3 and 25 give 75, while y = 5 is left of the first heading, 10.
  // Positions in a column cannot be paired with positions in a row.
  expect({
      {"@INTERP3D(F1..I4,3,25)", 75},
      {"@INTERP3D(F1..I4,3,5)", message::no_interpolation},
      {"@INTERP3D(F1..J5,3,25)", message::invalid_table},
      {"@INTERP3D(F1..I4,C2..C3,G1..H1)", message::improper_dimensions},
  });
  expect_block("@INTERP3D(F1..I4,C2..C3,D2..D3)", {{45}, {40}});
}

}  // namespace
