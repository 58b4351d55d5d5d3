/*
 * Runs matrix and transform formulas against known blocks of numbers, then follows what a block
 * does to the cells it spills into. Inputs are filled at the left of the sheet, and the fixture
 * enters each tried formula in its own scratch area and reads the block back. The spill tests
 * enter their formulas beside the data instead, because they check neighbours, formats and
 * dependents.
 */
#include "engine/sheet/cell_props.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

using MatrixFunctions = test::function_test;
using Spill = test::function_test;

// Values from NumPy 1.24.2.
TEST_F(MatrixFunctions, DoLinearAlgebra) {
  fill("A1", {{4, 1, 2}, {1, 3, 5}, {2, 5, 6}});
  // E1..F2 has zeros on its diagonal, so elimination needs a row swap to reach -1. G1..H2 must
  // give exactly 0, although 1e8 * 1e-8 is about 1.
  fill("E1", {{0, 1, 1e8, 0}, {1, 0, 0, 1e-8}});
  expect_block("@TRANSPOSE(A1..C2)", {{4, 1}, {1, 3}, {2, 5}});
  expect_block("@MMUL(A1..C2,C1..C3)", {{25}, {47}});
  expect_block("@INVERT(A1..C3)", {{7 / 26.0, -4 / 26.0, 1 / 26.0},
                                   {-4 / 26.0, -20 / 26.0, 18 / 26.0},
                                   {1 / 26.0, 18 / 26.0, -11 / 26.0}});
  expect_block("@EIGEN(A1..C3)",
               {{3.285111897274287}, {-0.7558666650569177}, {10.470754767782624}});
  expect({
      {"@DET(A1..C3)", -26},
      {"@DET(E1..F2)", -1},
      {"@DET(G1..H2)", 0, exactly},
      {"@DET(A1..C2)", message::matrix_not_square},
      {"@DET(B2..D4)", message::non_numeric_matrix},
      {"@MMUL(A1..C2,A1..C2)", message::incompatible_matrix_dimensions},
      {"@EIGEN(B1..C2)", message::matrix_not_symmetric},
      {"@TRANSPOSE(A1..Y32767)", message::non_numeric_matrix},
  });
}

TEST_F(MatrixFunctions, TransformRealAndComplexPoints) {
  fill_column("A1", {1, 1, 1, 1});
  expect_block("@FFT(A1..A4)", {{4, 0}, {0, 0}, {0, 0}, {0, 0}});

  constexpr double root_3 = 1.7320508075688772;
  // Rows 1 and 2 hold the real and imaginary parts of four points, rows 3 and 4 their transform.
  // The first term is the plain sum: 1+2+3+5 = 11 and 1+0-2+0 = -1.
  fill("C1", {{1, 2, 3, 5}, {1, 0, -2, 0}, {11, -2, -3, -2}, {-1, 0, -1, 6}});
  fill("H1", {{1, 7, 0}, {2, -2, -root_3}, {4, -2, root_3}});
  expect_block("@FFT(C1..F2)", {{11, -2, -3, -2}, {-1, 0, -1, 6}});
  expect_block("@DFT(H1..H3)", {{7, 0}, {-2, -root_3}, {-2, root_3}});
  expect_block("@INVDFT(I1..J3)", {{1, 0}, {2, 0}, {4, 0}});
  expect_block("@INVFFT(C3..F4)", {{1, 2, 3, 5}, {1, 0, -2, 0}});
  expect({{"@FFT(H1..H3)", message::dimension_not_power_of_2},
          {"@DFT(H1..J3)", message::improper_dimensions}});
}

TEST_F(Spill, KeepsFormatsAndFollowsItsInputs) {
  fill("A1", {{1, 3}, {2, 5}, {3, 7}});
  enter("D2", "replaced");
  cell_prop_set(sheet, test::range("D2"), attr_kind::format,
                {static_cast<int>(cell_format::fixed), 2});
  // C1 reads a cell that D1 fills by spilling. The points lie on y = 2x + 1, so D1 gets 2 and D2
  // gets 1, shown in the format set before the spill.
  enter({{"C1", "=D2*10"}, {"D1", "=@LINCOEF(A1..A3,B1..B3)"}});
  EXPECT_EQ(shown("D1") + " " + shown("D2") + " " + shown("C1"), "2 1.00 10");

  enter("B3", "=10");
  EXPECT_EQ(shown("C1") + " " + shown("D2") + " " + shown("D1"), "-10 -1.00 3.5");
}

TEST_F(Spill, AFailureLeavesTheNeighboursAlone) {
  fill("A1", {{1, 2}, {2, 4}, {1e200, 1}});
  enter({{"D2", "kept"}, {"D1", "=@INVERT(A1..B2)"}});
  EXPECT_EQ(shown("D1"), "Error - @INVERT, matrix is singular");

  // The first products are finite and only 1e200 * 1e200 in the last row overflows, so D2 stays
  // "kept" only if nothing is written before the whole block is known.
  enter("D1", "=@MMUL(A1..A3,A3..B3)");
  EXPECT_EQ(shown("D1"), "Error - @MMUL, IEEE Floating Exception (Infinity or NaN)");
  EXPECT_EQ(shown("D2"), "kept");

  // The second row of the result would fall below the last row of the sheet. E32767 lies within
  // it, but must stay empty too.
  enter("D32767", "=@TRANSPOSE(A1..B2)");
  EXPECT_EQ(shown("D32767"), "Error - @TRANSPOSE, invalid range reference");
  EXPECT_EQ(shown("E32767"), "");
}

TEST_F(Spill, AConditionWritesNothingBesideTheTestedCell) {
  fill("A1", {{1, 2}, {3, 4}});
  // The condition yields a block whose first element, 1, decides. Spilled from A1, it would put 3
  // into B1, which the joined text "1234" rules out.
  enter("D1", "=@CSUM(A1..A2,@TRANSPOSE(A1..B2)>0)");
  expect({{"D1", 4}, {"@STRCAT(A1..B3)", "1234"}});
}

}  // namespace
