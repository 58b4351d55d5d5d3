/*
 * Checks the text helpers of the engine: escapes, Latin-1 letters, collation and the conversion
 * between numbers and text. Most checks are round trips or comparisons with the standard library,
 * on hand-picked edge values plus values drawn from fixed seeds. Escaping and comparison also
 * depend on settings that scope objects switch on, so those objects must outlive the calls they
 * are meant to affect.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/collation.h"
#include "engine/base/escape.h"
#include "engine/base/latin1.h"
#include "engine/base/number.h"
#include "engine/base/number_text.h"

using namespace norvu;

namespace {

TEST(Escape, WritesTheShortestFormThatReadsBack) {
  EXPECT_EQ(str_escape("a\tb\\\"\xC8"), "a\\tb\\\\\"\xC8");
  EXPECT_EQ(str_escape("\"", quote_style::escaped), R"(\")");
  // An octal escape is shortened unless the next character is an octal digit. Code 1 becomes `\1`
  // before "x" but `\001` before "2", and code 27 can be `\33` before "8".
  EXPECT_EQ(str_escape("\001x\0012\0338\177\240"), R"(\1x\0012\338\177\240)");
  // From here to the end of the test, bytes above ASCII are written as octal, where the first
  // check kept the same byte raw.
  const ascii_escape_scope ascii;
  EXPECT_EQ(str_escape("\xC8"), R"(\310)");
}

TEST(Escape, EveryCharacterSurvivesBeforeADigit) {
  // Starts at 1 because a zero character ends the decoded text. The "7" after the character would
  // be swallowed by an escape that was cut too short, and the last copy tests an escape at the end
  // of the text.
  for (int code = 1; code < 256; ++code) {
    const std::string text{static_cast<char>(code), '7', static_cast<char>(code)};
    EXPECT_EQ(str_unescape(str_escape(text, quote_style::escaped)), text) << code;
  }
}

TEST(Escape, DecodesWhatUsersType) {
  // `\x` takes two hex digits at most, so `\x414` gives "A4". Without a hex digit the backslash is
  // dropped and "xg" stays, as "q" does for the unknown `\q`.
  EXPECT_EQ(str_unescape(R"(\x41\x414\xg\q\1014)"), "AA4xgqA4");
  EXPECT_EQ(str_unescape("end\\"), "end");
  EXPECT_EQ(str_unescape(R"(a\0b)"), "a");
  EXPECT_EQ(str_unescape(std::string(600, 'x')).size(), 511U);
}

TEST(Latin1, AccentedLettersHaveCasesAndBaseLetters) {
  EXPECT_EQ(char_to_upper('\xE9'), '\xC9');
  // The multiplication sign sits among the accented capitals, where adding the usual 32 would turn
  // it into the division sign.
  EXPECT_EQ(char_to_lower('\xD7'), '\xD7');
  std::string unaccented;
  for (const char c : std::string_view{"\xC7\xD1\xD8\xDD\xDF\xE0\xEF\xF8\xFC\xFF\xD0\xF7\xFE"}) {
    unaccented += char_unaccented(c);
  }
  EXPECT_EQ(unaccented, "CNOYsaiouy\xD0\xF7\xFE");
}

/// How each of A, A grave, a, a grave and B compares with the next.
std::string relations(case_order cases, accent_order accents) {
  const collation_order order = collation_build(cases, accents);
  // Makes `order` the one that `collation_compare` uses until this function returns.
  const collation_scope active{order};
  // Octal escapes end after three digits, whereas a hex escape would take the "a" that follows as
  // one more digit.
  const std::string_view letters = "A\300a\340B";
  std::string found;
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
    // The comparison gives -1, 0 or 1, and adding 1 turns that into an index into "<=>".
    found += "<=>"[collation_compare(letters.substr(i, 1), letters.substr(i + 1, 1)) + 1];
  }
  return found;
}

TEST(Collation, CaseAndAccentAreIndependent) {
  EXPECT_EQ(relations(case_order::byte_order, accent_order::byte_order), "<><>");
  EXPECT_EQ(relations(case_order::adjacent, accent_order::adjacent), "<<<<");
  EXPECT_EQ(relations(case_order::ignored, accent_order::ignored), "===<");
  EXPECT_EQ(relations(case_order::adjacent, accent_order::ignored), "=<=<");
  // With case ignored, "a" ranks with "A", so A grave comes after "a" and the second sign turns to
  // ">".
  EXPECT_EQ(relations(case_order::ignored, accent_order::adjacent), "<><<");
}

TEST(Collation, TrailingBlanksCountUnlessTrimmed) {
  EXPECT_EQ(collation_compare("ab  ", "ab"), 1);
  EXPECT_EQ(collation_compare_trimmed("ab \t\xA0", "ab"), 0);
  EXPECT_EQ(collation_compare_trimmed("ab ", "ab c"), -1);
}

std::string printed(const char* format, int precision, double value) {
  // The longest text is the largest double in fixed form with 17 places: 309 digits, a point and
  // the places, 327 characters in all.
  char text[400];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

TEST(NumberText, AgreesWithPrintfAndReadsBackExactly) {
  using limits = std::numeric_limits<double>;
  std::vector<double> values{0.0,
                             -0.0,
                             1,
                             -9,
                             10,
                             999999999999999,
                             1e15,
                             0.5,
                             0.1 + 0.2,
                             0x1p53,
                             1e-5,
                             limits::max(),
                             limits::denorm_min()};
  std::mt19937_64 random{1};
  while (values.size() < 500) {
    // Random bits reach exponents of every size, unlike a uniform draw. Patterns that are infinite
    // or not a number are skipped below.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) {
      const double whole = double(random() % 100000);
      values.insert(values.end(), {value, whole, -whole / std::pow(10, random() % 12)});
    }
  }
  for (const double value : values) {
    for (const int precision : {0, 1, 4, 15, 17}) {
      std::string text = number_text(value, precision);
      // The two append calls extend the text already there, so one comparison covers three formats
      // and also shows that earlier content is kept.
      number_append_fixed(text, value, precision);
      number_append_scientific(text, value, precision);
      ASSERT_EQ(text, printed("%.*g", precision, value) + printed("%.*f", precision, value) +
                          printed("%.*e", precision, value));
    }
    // This comparison treats 0.0 and -0.0 as equal, so it does not check the sign of a zero.
    ASSERT_EQ(number_parse(number_text_exact(value)), value);
  }
  EXPECT_EQ(number_text_exact(0.1), "0.1");
  EXPECT_EQ(number_text_exact(0.1 + 0.2), "0.30000000000000004");
}

TEST(NumberText, ReadsDecimalNumbersOnly) {
  EXPECT_EQ(number_parse("+.5E1"), 5);
  // A numeral beyond the range of a double is still read, as infinity or as zero, while the word
  // "inf" is refused.
  EXPECT_EQ(number_parse("-1e400"), -HUGE_VAL);
  EXPECT_EQ(number_parse("1e-400"), 0);
  for (const char* text : {"", "+", ".", "+-1", " 1", "1 ", "1e", "inf", "nan", "0x10"}) {
    EXPECT_EQ(number_parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(integer_parse("-12"), -12);
  EXPECT_EQ(integer_parse("2147483648"), std::nullopt);
}

/// What the standard parser reads of a numeral: how many characters, and the value's bits.
std::optional<std::pair<std::size_t, std::uint64_t>> standard_reading(std::string_view text) {
  // `from_chars` does not accept a leading plus, so it is stepped over here but still counted in
  // the length returned.
  const std::size_t plus = text.starts_with('+') ? 1 : 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + plus, text.data() + text.size(), value);
  if (error != std::errc{}) return std::nullopt;
  return std::pair{static_cast<std::size_t>(end - text.data()),
                   std::bit_cast<std::uint64_t>(value)};
}

TEST(NumberText, ReadsShortDecimalsAsTheStandardParserDoes) {
  // The list includes numerals of 15 and 16 digits, and 9007199254740993, which is 2 to the power
  // 53 plus 1 and has no exact double.
  std::vector<std::string> texts{"0",
                                 "-0",
                                 "-0.0",
                                 "5.",
                                 ".5",
                                 "1.2.3",
                                 "12abc",
                                 "007.50",
                                 "1e5",
                                 "1.E2",
                                 "123456789012345",
                                 "1234567890123456",
                                 "0.0000000000000000000001",
                                 "0.00000000000000000000001",
                                 "9007199254740993",
                                 "0.1",
                                 "620.81",
                                 "-98765.4321",
                                 "1,5",
                                 "3-4"};
  std::mt19937 random{11};
  for (int item = 0; item < 20000; ++item) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 19);
    // A `point` of `digits` or `digits + 1` is not reached by the loop and gives a whole number,
    // while 0 gives a leading point.
    const int point = static_cast<int>(random() % (digits + 2));
    for (int digit = 0; digit < digits; ++digit) {
      if (digit == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    std::string_view rest = text;
    const std::optional<double> read = number_take(rest);
    const auto expected = standard_reading(text);
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (!read) continue;
    // `number_take` removes what it read from `rest`, so the difference in size is the length of
    // the numeral: "1.2.3" must leave ".3".
    ASSERT_EQ(text.size() - rest.size(), expected->first) << text;
    // Comparing bits tells -0 from 0, which `==` would not.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), expected->second) << text;
  }
}

TEST(Number, ConversionsAreDefinedForEveryValue) {
  EXPECT_EQ(num_to_int(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(num_to_int(NAN), 0);
  // The fraction is cut off first, so -1.9 becomes -1, whose low 32 bits are all set. 1e300 is a
  // multiple of 2 to the power 32, so its low bits are zero.
  EXPECT_EQ(num_low_32_bits(-1.9), 0xFFFFFFFFU);
  EXPECT_EQ(num_low_32_bits(1e300), 0U);
  // The accepted range joins the signed and the unsigned one, from -2147483648 to 4294967295, and
  // a fraction past either end does not count.
  EXPECT_FALSE(num_exceeds_32bit(4294967295.5) || num_exceeds_32bit(-2147483648.5));
  EXPECT_TRUE(num_exceeds_32bit(4294967296.0) && num_exceeds_32bit(-2147483649.0));
}

}  // namespace
