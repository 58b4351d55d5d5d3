/*
 * Checks the string routines and the code set conversions. Results that the text module allocates
 * go through taken(), which copies the text and gives the storage back; the fixture therefore
 * starts the error, storage and text modules first. The code set tests run without the fixture,
 * and the one that needs allocated storage starts its modules itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"
#include "convlib/storage/storage_manager.h"
#include "convlib/support/text.h"

namespace norvu::test {
namespace {

class TextStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    ERROR_init_module_no_log_file();
    SM_init_module();
    TEXT_init_module();
  }

  /// The text of a result, which is then given back.
  static std::string taken(char* s) {
    // The copy is made before the storage is freed, and a null result is shown as "(null)" because
    // a std::string cannot take it.
    std::string text = s ? s : "(null)";
    TEXT_free(s);
    return text;
  }
};

TEST_F(TextStrings, CopiesKeepAsciiOnly) {
  // The byte outside ASCII is dropped, not replaced by a blank: one blank is left between a and b.
  EXPECT_EQ(taken(TEXT_init_string("a\xE9 b")), "a b");
  EXPECT_EQ(taken(TEXT_init_string(nullptr)), "");
  EXPECT_EQ(taken(TEXT_copy("abc")), "abc");
  EXPECT_EQ(TEXT_strlen(nullptr), 0);
  EXPECT_EQ(TEXT_count_characters("abc"), 3);

  // With the switch on, a bad character raises an error instead of being dropped. The call returns
  // the former setting, which the last line checks as it turns the switch off for later tests.
  TEXT_error_raise_error(true);
  EXPECT_EQ(raised_code([] { TEXT_init_string("a\xE9"); }), text_invalid_character);
  EXPECT_EQ(raised_code([] {
              char c = 'a';
              TEXT_replace_ascii(&c, 200);
            }),
            text_not_replaced);
  EXPECT_TRUE(TEXT_error_raise_error(false));
}

TEST_F(TextStrings, AppendTruncateAndExtractMakeNewStrings) {
  EXPECT_EQ(taken(TEXT_append(nullptr, nullptr)), "");
  EXPECT_EQ(taken(TEXT_append(TEXT_copy("ab"), "cd")), "abcd");
  char* out = nullptr;
  EXPECT_EQ(TEXT_truncate(&out, "abc", 5), 3);
  EXPECT_EQ(taken(out), "abc");
  EXPECT_EQ(TEXT_truncate(&out, "abc", 0), 0);
  EXPECT_EQ(taken(out), "");
  EXPECT_TRUE(TEXT_extract_characters(&out, "abcdef", 2, 3));
  EXPECT_EQ(taken(out), "cde");
  // Two characters from position 2 would end at 4, past the length of 3, so nothing is extracted
  // and the result is set to null.
  EXPECT_FALSE(TEXT_extract_characters(&out, "abc", 2, 2));
  EXPECT_EQ(out, nullptr);
}

TEST_F(TextStrings, SearchesAndComparisons) {
  const char* found = nullptr;
  // The text is kept in a variable because the found pointer is compared with an address inside
  // it; two equal literals need not share one.
  const char* text = "aab";
  EXPECT_EQ(TEXT_find_string(&found, text, "ab"), 1);
  EXPECT_EQ(found, text + 1);
  EXPECT_EQ(TEXT_find_string(&found, "a", "ab"), 0);
  // An empty pattern is found in "x" but not in an empty text.
  EXPECT_EQ(TEXT_find_string(&found, "", ""), 0);
  EXPECT_EQ(TEXT_find_string(&found, "x", ""), 1);
  EXPECT_EQ(TEXT_strcmp(nullptr, "x"), -1);
  EXPECT_EQ(TEXT_strcmp(nullptr, nullptr), 0);
  EXPECT_EQ(TEXT_strcmp("b", "a"), 1);
  EXPECT_EQ(TEXT_strspn("aabc", "a"), 2);
  EXPECT_EQ(TEXT_strcspn("aabc", "c"), 3);
  EXPECT_EQ(TEXT_atoi("42x"), 42);
  EXPECT_DOUBLE_EQ(TEXT_ator("2.5e1"), 25.0);
  EXPECT_STREQ(TEXT_skip_characters("abc", 10), "");
}

TEST_F(TextStrings, CharactersAreSingleBytes) {
  int size = -1;
  // The byte must be read as unsigned; sign extension would give 0xFFFFFFE9.
  EXPECT_EQ(TEXT_to_rune("\xE9x", &size), 0xE9u);
  EXPECT_EQ(size, 1);
  EXPECT_EQ(TEXT_to_rune(nullptr, &size), 0u);
  EXPECT_EQ(size, 0);
  int c = -1;
  EXPECT_TRUE(TEXT_is_ascii("z", &c));
  EXPECT_EQ(c, 'z');
  EXPECT_FALSE(TEXT_is_ascii("\xE9", &c));
  EXPECT_EQ(c, 0);
  EXPECT_FALSE(TEXT_is_ascii(nullptr, &c));
  char buffer[] = "abcdef";
  EXPECT_EQ(TEXT_null_terminate(3, buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  // A negative length counts as 0 and empties the buffer.
  EXPECT_EQ(TEXT_null_terminate(-2, buffer), 0);
  EXPECT_STREQ(buffer, "");
  char* out = nullptr;
  EXPECT_EQ(TEXT_to_locale(&out, "same"), 1);
  EXPECT_EQ(taken(out), "same");
  EXPECT_EQ(TEXT_to_locale(&out, nullptr), 1);
  EXPECT_EQ(taken(out), "");
}

TEST_F(TextStrings, FormattingIsBounded) {
  EXPECT_EQ(taken(TEXT_format_string("%d-%s", 7, "x")), "7-x");
  const std::string wide(4999, 'w');
  EXPECT_EQ(taken(TEXT_format_string("%s", wide.c_str())).size(), 4999u);
  // The limit lies between 4999 and 5000 characters. This string is static so that the lambda
  // below can use it without a capture.
  static const std::string too_wide(5000, 'w');
  EXPECT_EQ(raised_code([] { TEXT_format_string("%s", too_wide.c_str()); }),
            text_buffer_overwritten);
}

TEST(CodeSets, CodePagesNameTheirCodeSets) {
  EXPECT_EQ(TEXT_cs_codeset_of_page("1252"), codeset_850);
  EXPECT_EQ(TEXT_cs_codeset_of_page("866"), codeset_866);
  EXPECT_EQ(TEXT_cs_codeset_of_page("1251"), codeset_unknown);
  const char* page = nullptr;
  TEXT_cs_get_codeset(&page);
  ASSERT_NE(page, nullptr);
}

TEST(CodeSets, CyrillicIsTranslatedForOnePairOnly) {
  // Reading changes the text in place, so it needs an array, not a literal. With session 850
  // nothing changes; with session 866 and file ISO 8859-5, B0 becomes 80, 81 has no counterpart
  // and turns into a blank, and z stays.
  char text[] = "\xB0\x81z";
  EXPECT_EQ(OM_set_session_codeset(codeset_850), codeset_850);
  EXPECT_EQ(OM_ask_session_codeset(), codeset_850);
  OM_set_file_codeset(codeset_iso_8859_5);
  OM_convert_8bit_string_read(text);
  EXPECT_STREQ(text, "\xB0\x81z");

  OM_set_session_codeset(codeset_866);
  OM_convert_8bit_string_read(text);
  EXPECT_STREQ(text, "\x80 z");

  ERROR_init_module_no_log_file();
  SM_init_module();
  char written[] = "\x80\xF0\xB5";
  // Writing goes the other way and returns a new string, which the caller frees: 80 becomes B0, F0
  // becomes A1, and B5 becomes a blank.
  char* copy = OM_convert_8bit_string_write(written);
  EXPECT_STREQ(copy, "\xB0\xA1 ");
  SM_free(copy);
}

}  // namespace
}  // namespace norvu::test
