/*
 * Checks the wrapping of text to a width and the repeating of a text to fill one.
 */
#include "ui/window/text_fitting.h"

#include <gtest/gtest.h>

using namespace norvu;

namespace {

TEST(TextFitting, WrapsBetweenWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"one two six", "one two\nsix"},
      {"one two six ten a", "one two\nsix ten\na"},
      {"a longerthanlimit b", "a\nlongerthanlimit\nb"},
      {"first    second", "first\nsecond"},
      {"one\ntwo six", "one\ntwo six"},
      {"one seventeen\ntwo", "one\nseventeen\ntwo"},
      {"", ""},
  };
  for (const auto& [text, wrapped] : cases) {
    // Width is counted in characters here: "one two" takes 7 of 8, and a longer word stays whole
    // on its own line.
    EXPECT_EQ(
        text_wrapped(text, 8, [](std::string_view line) { return static_cast<int>(line.size()); }),
        wrapped);
  }
}

TEST(TextFitting, RepeatsPastTheLimitButNotPastTheLongestText) {
  // Eight dashes of width 5 only reach 40, so a ninth is added.
  EXPECT_EQ(text_repeated("-", 5, 40), "---------");
  EXPECT_EQ(text_repeated("wide", 50, 40), "wide");
  EXPECT_EQ(text_repeated("ab", 1, 5000).size(), 510U);
  EXPECT_EQ(text_repeated("x", 0, 40), "");
}

}  // namespace
