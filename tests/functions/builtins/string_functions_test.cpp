/*
 * Checks text functions for their results, their index rules and the limit on the length of a
 * text. Short cases share one label, and the length cases start from a text that already has the
 * greatest length.
 */
#include "functions/function_test.h"

using namespace norvu;

namespace {

using StringFunctions = test::function_test;

TEST_F(StringFunctions, CutSearchAndMap) {
  enter("A1", "hello");
  // Positions count from 0: searching "abcb" from 2 finds "b" at 3, and starting at 4, its length,
  // is an error. A count past the end is cut to the text, and a replacement past the end is
  // appended, but negative values are refused. Case mapping covers Latin-1, as code 201 becomes
  // 0xE9.
  expect({
      {"@CHAR(65.9)", "A"},
      {"@CHAR(0)", message::operand_out_of_range},
      {"@CODE(@CHAR(233))", 233},
      {R"(@CODE(""))", 0},
      {"@CLEAN(@CHAR(7)&A1&@CHAR(150))", "hello"},
      {R"(@EXACT(A1,"hello")-@EXACT(A1,"Hello"))", 1},
      {R"(@FIND("b","abcb",2))", 3},
      {R"(@FIND("b","abcb",4))", message::index_out_of_range},
      {R"(@FIND("x","abcb",0))", message::substring_not_found},
      {R"(@FIND("abc","ab",0))", message::substring_too_long},
      {"@LEFT(A1,2)", "he"},
      {"@LEFT(A1,1e10)", "hello"},
      {"@LEFT(A1,-1)", message::count_negative},
      {"@LEFT(5,1)", message::improper_argument_type},
      {"@RIGHT(A1,2)", "lo"},
      {"@RIGHT(A1,9)", "hello"},
      {"@MID(A1,1,3)", "ell"},
      {"@MID(A1,5,1)", message::index_out_of_range},
      {"@LENGTH(A1)", 5},
      {R"(@LOWER("Ab"&@CHAR(201)))", "ab\xE9"},
      {"@UPPER(A1)", "HELLO"},
      {"@UPPER(5)", ""},
      {R"(@PROPER("hELLO o'neil"))", "Hello O'neil"},
      {R"(@TRIM("  a "&@CHAR(9)&" b  "))", "a b"},
      {R"(@REPEAT("ab",3))", "ababab"},
      {R"(@REPEAT("",1e10))", ""},
      {R"(@REPLACE(A1,1,3,"ipp"))", "hippo"},
      {R"(@REPLACE(A1,9,9,"!"))", "hello!"},
      {R"(@REPLACE(A1,-1,0,"!"))", message::argument_out_of_range},
      {R"(@REGEX("^h.*o$",A1))", 1},
      {R"(@REGEX("^e",A1))", 0},
      {R"(@REGEX("[a",A1))", message::regex_error},
  });
}

TEST_F(StringFunctions, NoResultIsLongerThanACellHolds) {
  enter("A1", R"(=@REPEAT("x",511))");
  // 511 characters still pass and 512 do not, whether they come from repeating, inserting or
  // joining. The count of 1e10 must be refused before any text is built.
  expect({
      {"@LENGTH(@UPPER(A1))", 511},
      {R"(@REPEAT("ab",256))", message::string_too_long},
      {R"(@REPEAT("ab",1e10))", message::string_too_long},
      {R"(@REPLACE(A1,0,0,"y"))", message::string_too_long},
      {"@STRCAT(A1,1)", message::string_too_long},
      {"@ANNOTATE(A1,1,2)", message::string_too_long},
  });
}

}  // namespace
