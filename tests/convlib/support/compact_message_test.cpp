/*
 * Checks the length limit of compact messages, their conversion to C strings and blank-padded
 * fields, and the delivery of error reports to registered functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "convlib/error/compact_message.h"

namespace norvu::test {
namespace {

TEST(CompactMessages, HoldAtMost132Characters) {
  cmsg message{};
  const std::string longest(132, 'm');
  EXPECT_EQ(CMSG_convert_c_to_cmsg(longest.c_str(), &message), cmsg_ok);
  EXPECT_EQ(message.length, 132);
  // One character too many is refused whole and not cut: the message keeps its earlier length.
  EXPECT_EQ(CMSG_convert_c_to_cmsg((longest + "x").c_str(), &message), cmsg_too_long);
  EXPECT_EQ(message.length, 132);
  EXPECT_EQ(CMSG_convert_c_to_cmsg(nullptr, &message), cmsg_null_source);

  char text[cmsg_max_length + 1];
  EXPECT_EQ(CMSG_convert_cmsg_to_c(&message, text), cmsg_ok);
  EXPECT_EQ(text, longest);
  // The nearest values outside the valid range of 0 to 132.
  for (const int corrupt : {-1, 133}) {
    message.length = corrupt;
    EXPECT_EQ(CMSG_convert_cmsg_to_c(&message, text), cmsg_corrupt);
  }
}

TEST(CompactMessages, FillBlankPaddedFields) {
  cmsg message{};
  CMSG_convert_c_to_cmsg("abcde", &message);
  char narrow[3], wide[8];
  cmsg_ftn_convert_cmsg_to_char_(&message, narrow, 3);
  cmsg_ftn_convert_cmsg_to_char_(&message, wide, 8);
  // The fields carry no terminator, so the length is given: three characters cut the text, eight
  // add three blanks.
  EXPECT_EQ(std::string(narrow, 3), "abc");
  EXPECT_EQ(std::string(wide, 8), "abcde   ");
}

TEST(ErrorReports, GoToTheRegisteredMethods) {
  // Static, because the lambdas become plain function pointers and cannot capture.
  static std::string seen;
  TSERR_register_output_methods(
      [](const cmsg* message) { seen = std::string(message->text, message->length); },
      [](const char* const* texts, int count) { seen = std::to_string(count) + texts[0]; },
      nullptr);
  const int severity = 1, length = 5;
  tserr_(&severity, &length, "hello world", 11);
  EXPECT_EQ(seen, "hello");
  const char* const texts[] = {"one"};
  TSERR_report_error(1, texts, 1, 0);
  EXPECT_EQ(seen, "1one");
  TSERR_register_output_methods(nullptr, nullptr, nullptr);
  const int fatal = 2;
  // Severity 2 ends the process, so it runs in a child process; severity 1 above returned.
  EXPECT_EXIT(tserr_(&fatal, &length, "bye", 3), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace norvu::test
