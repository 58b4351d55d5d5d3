/*
 * Checks how setting texts become flags, indices and lengths, and what comes back when a text
 * cannot be read.
 */
#include "ui/settings/setting_text.h"

#include <gtest/gtest.h>

#include "ui/toolkit/length_text.h"

using namespace norvu;

namespace {

TEST(SettingText, WhatCannotBeReadGivesTheDefault) {
  EXPECT_TRUE(flag_setting("true", false));
  EXPECT_FALSE(flag_setting("F", true));
  EXPECT_FALSE(flag_setting("yes", false));
  EXPECT_EQ(index_setting("63", 3), 63);
  // Indices run from 1 to 63; anything else, even a number too large for an int, gives the
  // default.
  for (const char* text : {"0", "64", "", "red", "99999999999"})
    EXPECT_EQ(index_setting(text, 3), 3);
  EXPECT_EQ(family_setting("TIMES-roman", 3), 2);
  EXPECT_EQ(family_setting("user7", 3), 15);
  // A family needs its whole name, in either case, so "Times" alone gives the default.
  EXPECT_EQ(family_setting("Times", 3), 3);
  EXPECT_EQ(style_setting("Bold-Italic", 1), 4);
}

TEST(SettingText, PointsGiveASizeIndex) {
  const std::pair<const char*, int> cases[] = {{"", 1},   {"9", 1},  {"10", 2},
                                               {"13", 3}, {"14", 4}, {"19", 5},
                                               {"20", 6}, {"36", 6}, {"Default", 7}};
  for (const auto& [text, index] : cases) EXPECT_EQ(size_setting(text, 7), index) << text;
}

TEST(LengthText, IsWrittenInTheUnitAndReadInItsOwn) {
  EXPECT_EQ(length_text(72, length_unit::inches), "1 IN");
  EXPECT_EQ(length_text(72, length_unit::centimetres), "2.54 CM");
  EXPECT_EQ(length_text(72, length_unit::points), "72 PT");

  // A centimetre counts as 28.35 points, so 2.54 cm gives 72.009 rather than 72. A missing or
  // unknown unit means the one passed in.
  const std::pair<const char*, double> cases[] = {
      {"1in", 72},  {"2\"", 144},  {"2.54 cm", 72.009}, {"5 pt", 5},
      {"50 %", 50}, {"10", 283.5}, {"10 x", 283.5},     {"wide", 0}};
  for (const auto& [text, points] : cases) {
    EXPECT_NEAR(length_parse(text, length_unit::centimetres), points, 1e-9) << text;
  }
}

}  // namespace
