/*
 * Checks the byte, bit and word routines, which take their numbers by address; this is why the
 * tests keep so many named constants. Bits are counted from 0 at the low end. Offsets start at 1
 * in the comparisons made through the helper and at 0 in the other byte routines, and several
 * moves are run on overlapping ranges because the order of copying shows there.
 */
#include "convlib/support/word_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

using namespace norvu;

namespace {

// Lets the tests pass plain numbers: the parameters have addresses that the routines can take. A
// result of 0 means equal.
int compare(const char* a, int position_a, const char* b, int position_b, int n,
            bool ignoring_case = false) {
  return (ignoring_case ? cmbytu_ : cmbyt_)(&n, a, &position_a, b, &position_b);
}

TEST(WordUtilities, CompareBytesFromTheirPositions) {
  EXPECT_EQ(compare("CSTM    ", 1, "CSTN    ", 1, 0), 0);
  EXPECT_EQ(compare("CSTM    ", 1, "CSTN    ", 1, 8), 'M' - 'N');
  EXPECT_EQ(compare("xxGPDT", 3, "GPDT", 1, 4), 0);
  EXPECT_EQ(compare("\xE9", 1, "a", 1, 1), 0xE9 - 'a');  // unsigned
  EXPECT_NE(compare("gpdt", 1, "GPDT", 1, 4), 0);
  EXPECT_EQ(compare("gpdt", 1, "GPDT", 1, 4, true), 0);

  const int four = 4, five = 5, from_a = 2, from_b = 0;
  // Here 1 means equal, the reverse of the routines above. Offset 2 skips the two dots, case is
  // ignored, and lengths of 4 and 5 never match.
  EXPECT_EQ(xlcmpu_(&four, "..gPdT", &from_a, &four, "GPDT", &from_b), 1);
  EXPECT_EQ(xlcmpu_(&four, "GPDT", &from_b, &five, "GPDT", &from_b), 0);
}

TEST(WordUtilities, ExtractAndInsertBitFields) {
  // A field is cut at the top of the word: from bit 30 with width 4 only two bits are left, giving
  // 3. A position of 32 or more gives 0, and so does a width of 0.
  const struct {
    std::uint32_t word;
    int position, width;
    std::uint32_t field;
  } extractions[] = {
      {0xF0, 4, 4, 15},       {0xC0000000, 30, 4, 3},          {0xFFFFFFFF, 32, 4, 0},
      {0xFFFFFFFF, 40, 4, 0}, {0x12345678, 0, 32, 0x12345678}, {0x12345678, 8, 0, 0},
      {0x80000000, 31, 1, 1},
  };
  for (const auto& e : extractions) {
    EXPECT_EQ(ibex_(&e.word, &e.position, &e.width), e.field) << e.position << "," << e.width;
  }
  const std::uint32_t all = 0xFFFFFFFF;
  // A negative width, or one past the word's end, takes the rest of the word: from bit 4 on, 28
  // ones remain.
  const int at = 4, negative = -1, wide = 40;
  EXPECT_EQ(ibex42_(&all, &at, &negative), 0x0FFFFFFF);
  EXPECT_EQ(ibex42_(&all, &at, &wide), 0x0FFFFFFF);

  // Bits that do not fit are lost: of 0xFF put in at bit 28, the low four bits land and give
  // 0xF0000000.
  const struct {
    std::uint32_t word;
    int position, width;
    std::uint32_t value, result;
  } insertions[] = {
      {0, 28, 8, 0xFF, 0xF0000000},
      {0xFFFFFFFF, 4, 4, 0, 0xFFFFFF0F},
      {0, 0, 32, 0xDEADBEEF, 0xDEADBEEF},
      {0, 40, 1, 1, 0x80000000},  // a position past the word counts as 31
      {0x0F, 0, 0, 0, 0x0F},
  };
  for (const auto& i : insertions) {
    EXPECT_EQ(ibin_(&i.word, &i.position, &i.width, &i.value), i.result) << i.position;
  }

  const std::uint32_t a = 0b1100, b = 0b1010;
  EXPECT_EQ(lor_(&a, &b), 0b1110U);
  EXPECT_EQ(land_(&a, &b), 0b1000U);
}

TEST(WordUtilities, SetClearAndTestBits) {
  std::array<std::uint32_t, 2> bits{};
  // Bit 33 is bit 1 of the second word, whose value is therefore 2.
  const int n = 33, low = 0;
  mbtst_(bits.data(), &n);
  EXPECT_EQ(bits[0], 0U);
  EXPECT_EQ(bits[1], 2U);
  EXPECT_EQ(mbtts_(bits.data(), &n), 1);
  EXPECT_EQ(mbtts_(bits.data(), &low), 0);
  mbtcl_(bits.data(), &n);
  EXPECT_EQ(bits[1], 0U);
}

TEST(WordUtilities, MoveBytesAndWords) {
  std::string buffer = "abcdefgh";
  const int three = 3, from = 0, to = 1;
  // The target starts one byte after the source, so every step reads the byte just written and the
  // first letter spreads over the next three.
  movch_(&three, buffer.data(), &from, buffer.data(), &to);
  EXPECT_EQ(buffer, "aaaaefgh");  // first to last

  std::array<std::int32_t, 4> words{7, 8, 9, 10};
  movi_(&three, words.data(), words.data() + 1);
  EXPECT_EQ(words, (std::array<std::int32_t, 4>{7, 7, 7, 7}));

  std::array<std::int32_t, 4> logicals{1, 0, 0, 5};
  movl_(&three, logicals.data(), logicals.data() + 1);
  EXPECT_EQ(logicals, (std::array<std::int32_t, 4>{1, 1, 1, 1}));  // first to last

  std::array<double, 4> reals{1, 2, 3, 4};
  movf_(&three, reals.data(), reals.data() + 1);
  EXPECT_EQ(reals, (std::array<double, 4>{1, 1, 2, 3}));  // as if through a copy

  const int two = 2;
  // Two blanks are written from offset 3, over the fourth a and the e.
  movblx_(&two, buffer.data(), &three);
  EXPECT_EQ(buffer, "aaa  fgh");

  std::array<char, 6> target;
  // The x filling shows where writing stops: three letters, two zero bytes up to the length of 5,
  // and the sixth byte untouched.
  target.fill('x');
  const int five = 5;
  xlcs_("abc", &five, target.data(), 3);
  EXPECT_EQ(std::memcmp(target.data(), "abc\0\0x", 6), 0);
}

TEST(WordUtilities, LoadAndStoreBytes) {
  std::string buffer = "ab\xFF";
  const int first = 0, last = 2;
  int byte = 0;
  // The byte FF must load as 255, not as -1.
  xlsa_(buffer.data(), &last, &byte);
  EXPECT_EQ(byte, 0xFF);
  bytld_(buffer.data(), &first, &byte);
  EXPECT_EQ(byte, 'a');
  xlsau_(buffer.data(), &first, &byte);
  EXPECT_EQ(byte, 'A');

  const int value = 'Z';
  bytst_(buffer.data(), &first, &value);
  xlas_(buffer.data(), &last, "q");
  EXPECT_EQ(buffer, "Zbq");
}

}  // namespace
