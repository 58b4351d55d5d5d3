/*
 * Checks linear interpolation in a list of points and in a two-way table, for one position and for
 * a column of them. Positions outside the data are refused, not extrapolated.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using InterpolationFunctions = test::function_test;

TEST_F(InterpolationFunctions, Interpolate) {
  fill("A1", {{1, 10, 1.5, 0.5}, {2, 20, 3, 15}, {4, 60, 2, 20}});
  // 2.5 lies a quarter of the way from 2 to 4, so the result is 20 + 40/4 = 30.
  expect({
      {"@INTERP2D(A1..A3,B1..B3,2.5)", 30},
      {"@INTERP2D(A1..A3,B1..B3,4.1)", message::no_interpolation},
      {"@INTERP2D(A1..A3,B1..B2,2)", message::improper_dimensions},
      {"@INTERP2D(A1..A4,B1..B4,2)", message::non_numeric_vector},
  });
  expect_block("@INTERP2D(A1..A3,B1..B3,C1..C3)", {{15}, {40}, {20}});

  // x y, with x down the side and y along the top.
  fill("F1", {{0, 10, 20, 40}, {1, 10, 20, 40}, {2, 20, 40, 80}, {4, 40, 80, 160}});
  // The product xy is linear in each direction, so interpolation is exact: 3 * 25 = 75. Widening
  // the table to J5 brings in blank headings, which makes it invalid.
  expect({
      {"@INTERP3D(F1..I4,3,25)", 75},
      {"@INTERP3D(F1..I4,3,5)", message::no_interpolation},
      {"@INTERP3D(F1..J5,3,25)", message::invalid_table},
      {"@INTERP3D(F1..I4,C2..C3,G1..H1)", message::improper_dimensions},
  });
  expect_block("@INTERP3D(F1..I4,C2..C3,D2..D3)", {{45}, {40}});
}

}  // namespace
