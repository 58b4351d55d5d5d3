/*
 * Checks the text and bit forms of columns, cells and ranges: what is read, how it is written back
 * and what is refused. Columns count from 0 and rows from 1.
 */
#include "engine/sheet/range.h"

#include <bit>
#include <cstdint>

#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

TEST(Columns, AreNamedUpToTheLastAndReadBack) {
  EXPECT_EQ(col_name(25), "Z");
  EXPECT_EQ(col_name(26), "AA");
  // There are 26 names of one letter and 676 of two, so 702 is the first with three.
  EXPECT_EQ(col_name(702), "AAA");
  EXPECT_EQ(col_name(max_col), "FAN");
  EXPECT_EQ(col_name(max_col + 1), "");
  for (int col = min_col; col <= max_col; ++col) ASSERT_EQ(col_from_letters(col_name(col)), col);
  for (const char* bad : {"FAO", "ABCD", "1A", ""}) EXPECT_FALSE(col_from_letters(bad)) << bad;
}

TEST(Ranges, AreNormalisedWithTheirDollars) {
  const std::pair<const char*, const char*> cases[] = {{"b2", "B2"},
                                                       {"$B$2", "$B$2"},
                                                       {"B2.C3", "B2..C3"},
                                                       {"B2.B2", "B2..B2"},
                                                       {"$C$3..b2", "B2..$C$3"},
                                                       {"$A5..B$1", "$A$1..B5"},
                                                       {"a1..fan32767", "A1..FAN32767"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(range_to_text(test::range(text)), expected);
}

TEST(Ranges, RefuseAnythingElse) {
  for (const char* bad : {"", "B2..", "B2...C3", "B0", "B32768", "B99999999999", "FAO1", "B2 ",
                          "B2:C3", "B-2", "$$B2", "B", "2"}) {
    EXPECT_FALSE(range_parse(bad)) << bad;
  }
  // Unlike range_parse, cell_parse accepts text after the address and leaves it unread.
  EXPECT_EQ(cell_parse("A1xyz"), (cell_address{1, 0}));
}

TEST(Ranges, AreInvalidOnceACornerLeavesTheSheet) {
  EXPECT_FALSE(range_make({0, 0}, {1, 1}).valid());
  EXPECT_FALSE(range_make({1, max_col + 1}, {5, max_col + 1}).valid());
  EXPECT_FALSE(range_make_cell({1, -1}).valid());
  EXPECT_EQ(range_to_text(range_make({1, 0}, {max_row + 1, 0})), "");
}

TEST(Ranges, KeepTheirBitLayout) {
  // The lowest 16 bits hold the first row, 2, and the next 16 the last row, 5. In the upper half,
  // column 1 sits at the bottom and column 3 starts 15 bits higher.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(test::range("$B2..D$5")), 0x1001'c001'0005'0002U);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(test::range("A$1")), 0x5000'2000'0001'0001U);
}

}  // namespace
