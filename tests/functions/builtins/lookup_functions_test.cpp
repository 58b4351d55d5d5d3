/*
 * Checks lookup by number, by label and by pattern. Number lookups rely on keys in rising order
 * and take the last one not above the number sought, while labels must match under the sheet's
 * case setting. Offsets count from the key column or row, which is 0.
 */
#include "engine/sheet/settings.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

using LookupFunctions = test::function_test;

TEST_F(LookupFunctions, FindTheLastKeyNotAboveANumber) {
  fill("A1", {{1, 10}, {2, 20}, {3, 30}});
  enter({{"C2", "two"}, {"E1", "=-1"}, {"E2", "label"}, {"E4", "=5"}, {"E5", "=1/0"}});
  // Blank keys count as 0, so a search for 9 down to row 32767 ends on a blank row and gives 0.
  // For -0.5 the blank E3 is already too large, and the label before it is the answer. A search
  // for 6 gets past 5 and meets the error.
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
  expect({{R"(@VLOOKUP("pear",A1..B9,1))", 3},
          {R"(@VLOOKUP("apple",A1..B9,1))", message::lookup_failed}});
  // The same formula now finds Apple, with no cell entered again.
  sheet_set_case_order(sheet, case_order::ignored);
  expect({{R"(@VLOOKUP("apple",A1..B9,1))", 1}});
}

TEST_F(LookupFunctions, MatchGivesAPosition) {
  enter({{"A1", "a"}, {"C1", "bc"}, {"D1", "=7"}, {"E1", "=1"}, {"G1", "=3"}});
  enter("H1", R"(=@REPEAT("a",500))");
  // Text positions count blank cells, so bc in C1 is 3. Number positions count numbers alone: 7, 1
  // and 3 are first to third. The pattern with 40 stars against 500 letters would take a
  // backtracking matcher practically forever.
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

}  // namespace
