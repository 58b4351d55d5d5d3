/*
 * Checks functions that build references from text or numbers, and those that report a reference's
 * position and size.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using ReferenceFunctions = test::function_test;

TEST_F(ReferenceFunctions, BuildAndInspectReferences) {
  fill("B2", {{1, 2}, {3, 4}});
  enter("D7", "=@ROW()*100+@COL()");
  // Columns count from 0 and rows from 1, so D7 gives 7*100+3 = 703. The corners of a range may
  // come in either order: rows 9 and 2 span 8.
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

}  // namespace
