/*
 * Exercises a regular-expression compiler and matcher: a source string is compiled under optional
 * folding, and the result is either a pattern to match against text or an error message. Tables
 * pair a source with a text that must match and one that must not, or with its exact error. The
 * test of the empty source relies on a previous pattern kept between calls, so its calls must stay
 * in order.
 */
#include "engine/base/pattern.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvu;

namespace {

// A refused source makes `value()` throw, so a typing mistake in a table fails the test instead of
// passing as a miss.
bool matches(std::string_view source, std::string_view text, pattern_folding folding = {}) {
  return pattern_matches(pattern_compile(source, folding).pattern.value(), text);
}

TEST(Pattern, MatchesOneTextAndNotAnother) {
  // `\(a*\)b*c\1$` on "aabca" needs a retry from the second character: a group of "aa" finds one
  // "a" after the "c", while a group of "a" fits up to the end.
  const struct {
    const char *source, *hit, *miss;
  } cases[] = {
      {"a+b", "xaab", "xb"},
      {"^ab*+c$", "ac", "acc"},
      {"^$", "", "x"},
      {"x*", "y", ""},
      {"a^$b", "a^$b", "ab"},
      {"b[^a]", "bc", "b"},
      {"[a-c]", "b", "d-"},
      {"[]x]", "]", "["},
      {"[a-]", "-", "b"},
      {"[-a]", "-", "0"},
      {R"(a\.\$)", "a.$", "ab$"},
      {R"(\<the\>)", "in the end", "other the\xE9"},
      {R"(\(ab\)\1)", "abab", "abAB"},
      {R"(\(a*\)b*c\1$)", "aabca", "bca"},
      {R"(^\(.*\).*-\1$)", "abc-ab", "abc-b"},
  };
  for (const auto& [source, hit, miss] : cases) {
    EXPECT_TRUE(matches(source, hit)) << source;
    EXPECT_FALSE(matches(source, miss)) << source;
  }
  EXPECT_FALSE(matches("$", "x"));
}

TEST(Pattern, FoldsLiteralsButNotSetsOrReferences) {
  const pattern_folding any_case{.ignore_case = true};
  EXPECT_TRUE(matches("aB\xC9", "Ab\xE9", any_case));
  EXPECT_FALSE(matches("e", "\xE9", any_case));
  EXPECT_TRUE(matches("E", "\xC9", {.ignore_accents = true}));
  EXPECT_TRUE(matches("[a-z]", "A", any_case));
  // The text is folded but the set stays as written: "A" counts as "a", which lies in `[a-z]`, and
  // neither letter of "Aa" lies in `[A-Z]`.
  EXPECT_FALSE(matches("[A-Z]", "Aa", any_case));
  EXPECT_FALSE(matches(R"(\(a\)\1)", "aA", any_case));
}

TEST(Pattern, SaysWhyItIsRefused) {
  const std::pair<std::string, const char*> cases[] = {
      {"*a", "Empty closure"},
      {"^+", "Illegal closure"},
      {R"(\(a\)*)", "Illegal closure"},
      {"[]", "Missing ]"},
      {"[a-", "Missing ]"},
      {R"(\(\(\(\(\(\(\(\(\(\(a)", R"(Too many \(\) pairs)"},
      {R"(\(\))", R"(Null pattern inside \(\))"},
      {R"(a\))", R"(Unmatched \))"},
      {R"(\(a)", R"(Unmatched \()"},
      {R"(\(a\1\))", "Cyclical reference"},
      {R"(\(a\(b\1\)\))", "Cyclical reference"},
      {R"(\(a\)\2)", "Undetermined reference"},
      {R"(\<\>)", R"(Null pattern inside \<\>)"},
      {std::string(2000, 'a'), "Regular expression too long"},
  };
  for (const auto& [source, error] : cases) {
    const pattern_result result = pattern_compile(source);
    EXPECT_FALSE(result.pattern) << source;
    EXPECT_EQ(result.error, error) << source;
  }
}

TEST(Pattern, AnEmptyOneIsThePreviousUnlessThatWasRefused) {
  pattern_compile_or_previous("^a");
  // The reused source takes the folding of this call, which is why "^a" now matches "Ab".
  const pattern_result again = pattern_compile_or_previous("", {.ignore_case = true});
  EXPECT_TRUE(pattern_matches(again.pattern.value(), "Ab"));
  // A refused source also drops the remembered one, so the next empty source has nothing to fall
  // back on.
  pattern_compile_or_previous("[");
  EXPECT_EQ(pattern_compile_or_previous("").error, "No previous regular expression");
}

// No time is asserted: a matcher that tried every way to split the text among thirty closures
// would simply not finish. The second pattern adds a reference, whose outcome depends on what the
// group held.
TEST(Pattern, ManyClosuresDoNotMultiplyTheWork) {
  std::string closures;
  for (int i = 0; i < 30; ++i) closures += "a*";
  EXPECT_FALSE(matches(closures + "b", std::string(511, 'a')));
  EXPECT_FALSE(matches(R"(\(a\))" + closures + R"(\1b)", std::string(40, 'a')));
}

}  // namespace
