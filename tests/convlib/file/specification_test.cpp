/*
 * Tests how file specifications are built, split, merged, matched and parsed, and how file type
 * numbers map to codes and classes. The Specification cases write to the global ud_state(), so the
 * fixture copies it before a test and puts it back afterwards. Tables of rows drive the larger
 * checks, and a row's input goes into the failure message so that the failing row can be found.
 * The FileTypes cases change no shared settings and use no fixture.
 */
#include <gtest/gtest.h>

#include "convlib/file/cfi.h"
#include "convlib/file/cfi_module.h"
#include "convlib/file/file_types.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"

using namespace norvu;

namespace {

/// Sets the name-case bits and the first library directory for one test, and restores them.
class Specification : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ud_state(); }
  void TearDown() override { ud_state() = saved_; }

 private:
  ud_settings saved_;
};

struct spec_case {
  const char* in;
  int type;
  unsigned options;
  // Not just an error code: an accepted wildcard gives 1, and the "data.ut1" row expects 73, the
  // number that the type tests below give for the code "UT1 ".
  int status;
  // Null where the row checks the status alone.
  const char* out;
};

TEST_F(Specification, RewritesNamesAsTheOptionsAsk) {
  ud_dir(ud_directory::default_dir) = "/home/kv/work";
  ud_dir(ud_directory::library1) = "/lib";
  // 27 characters and ".prt" make 31, which is refused like the 31-character component below. The
  // row of 25 letters and ".abc" is cut to 26 characters instead, so its result is exactly 30
  // long. The string must outlive the table, which keeps its c_str() pointer.
  const std::string long_name(27, 'n');
  const spec_case cases[] = {
      {"$a.b", 0, spec_option::expand, 0, "/lib/a.b"},
      {"a/./b/../c.txt", 0, spec_option::expand, 0, "/home/kv/work/a/c.txt"},
      {"../../../../x", 0, spec_option::expand, 0, "/x"},
      {"C:\\dir\\f", 0, spec_option::expand, 0, "C:/dir/f"},
      {"part1", 2, spec_option::add_extension, 0, "part1.prt"},
      {"part1.PRT", 2, spec_option::add_extension, 0, "part1.PRT"},
      {"part1.prt", 2, spec_option::remove_extension, 0, "part1"},
      {"data.ut1", 0, 0x182, 73, nullptr},
      {long_name.c_str(), 2, spec_option::add_extension, cfi::invalid_name, nullptr},
      {"abcdefghijklmnopqrstuvwxy.abc", 2, spec_option::add_extension, 0,
       "abcdefghijklmnopqrstuvwxy..prt"},
      {"a b", 0, 0, cfi::invalid_name, nullptr},
      {"this-component-is-31-characters", 0, 0, cfi::invalid_name, nullptr},
      {"a*.prt", 0, spec_option::wildcards, 1, "a*.prt"},
      {"a*.prt", 0, 0, cfi::invalid_name, nullptr},
      {"d*/x", 0, spec_option::wildcards, cfi::invalid_name, nullptr},
      {"", 0, 0, cfi::invalid_name, nullptr},
      {"", 100, 0, 0, ""},
      {"trailing   ", 0, 0, 0, "trailing"},
  };
  for (const spec_case& row : cases) {
    const spec_result result = spec_build(row.in, row.type, row.options);
    EXPECT_EQ(result.status, row.status) << row.in;
    if (row.out != nullptr) {
      EXPECT_EQ(result.text, row.out) << row.in;
    }
  }
}

TEST_F(Specification, CaseOptionsChangeNamesAndExtensions) {
  ud_state().name_case = name_case::upper;
  EXPECT_EQ(spec_build("dir/part1", 2, spec_option::add_extension).text, "DIR/PART1.PRT");
  // 502 is type 2 plus 500: ".prt" is still added, but it stays in lower case.
  EXPECT_EQ(spec_build("dir/part1", 502, spec_option::add_extension).text, "dir/part1.prt")
      << "500 added turns the case options off";
  ud_state().name_case = name_case::lo_name;
  // This option reaches the last component alone, so the directory keeps its capitals.
  EXPECT_EQ(spec_build("DIR/NAME", 0, 0).text, "DIR/name");
}

TEST_F(Specification, SplitsAndMerges) {
  // The type number supplies the extension: for type 2 the split adds ".prt" to a bare name,
  // udSimple takes it off, and udMerge adds it again after joining.
  const spec_result split = udSplit("/a/b/name", 2);
  EXPECT_EQ(split.text, "/a/b");
  EXPECT_EQ(split.second, "name.prt");
  EXPECT_EQ(udSimple("/a/b/name.prt", 2).text, "name");
  EXPECT_EQ(udMerge("/a/b", 2, "name").text, "/a/b/name.prt");
  // With 2 as the last argument the asterisk is accepted and gives 1, the status spec_build gives
  // for the same text; with 0 it is refused.
  EXPECT_EQ(udValid("a*.prt", 0, 2), 1);
  EXPECT_EQ(udValid("a*.prt", 0, 0), cfi::invalid_name);
}

TEST_F(Specification, MatchesWildcardsIgnoringCase) {
  // The rows fix the edges: "*" also matches an empty name, "?" needs exactly one character, so
  // "p?rt" refuses "prt", and a pattern must cover the whole name, so "*a*b" refuses "xaxxbc" for
  // its last letter.
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {{"*", "", true},        {"*.PRT", "part1.prt", true}, {"p?rt*", "PART", true},
               {"p?rt", "prt", false}, {"*a*b", "xaxxb", true},      {"*a*b", "xaxxbc", false},
               {"abc", "abcd", false}, {"**", "anything", true}};
  for (const auto& row : cases) {
    EXPECT_EQ(udMatch(row.pattern, row.name), row.match) << row.pattern << " " << row.name;
  }
}

TEST_F(Specification, ParsesOptionTexts) {
  // udParse moves this cursor forward, so successive calls deliver successive options from the
  // same text.
  std::size_t position = 0;
  parsed_option option;
  const std::string_view text = "-upper-prefix=#%--";
  ASSERT_TRUE(udParse(text, position, option));
  EXPECT_EQ(option.name, "UPPER");
  ASSERT_TRUE(udParse(text, position, option));
  EXPECT_EQ(option.name, "PREFIX");
  EXPECT_EQ(option.value, "#%");
  EXPECT_FALSE(udParse(text, position, option)) << "only '-' remain";
  // The failing call still steps over the remaining dashes.
  EXPECT_EQ(position, text.size());
}

TEST_F(Specification, TheOptionVariableSetsCasePrefixesAndTheDebugTrap) {
  // The options also change cfi_state(), which the fixture does not restore, so the test keeps its
  // own copy.
  const cfi_module_state saved = cfi_state();
  cfi_read_options("-upper-prefix=#%-debug=1000x-nonsense=1");
  EXPECT_EQ(ud_state().name_case & name_case::all, name_case::upper);
  EXPECT_EQ(ud_state().prefix[0], '#');
  EXPECT_EQ(ud_state().prefix[1], '%');
  // Two prefix characters were given, so the third place is expected to hold '>'.
  EXPECT_EQ(ud_state().prefix[2], '>');
  EXPECT_EQ(cfi_state().trap_entry, 1000);
  cfi_read_options("-prefix=a");
  EXPECT_EQ(ud_state().prefix[0], '#') << "letters are no prefix";
  cfi_state() = saved;
}

TEST_F(Specification, UniqueNamesCountInBaseThirtySixAndWrap) {
  std::string first = udUnique();
  std::string last;
  // Four base-36 digits have 36^4 = 1679616 values, and leaving out 0 makes the period 1679615.
  // The loop runs that many times after the first call, so its last name ends in the same four
  // characters as the first.
  for (int i = 1; i < 1679616; ++i) last = udUnique();
  EXPECT_EQ(last.substr(last.size() - 4), first.substr(first.size() - 4))
      << "the counter runs 1..1679615 and starts again";
  EXPECT_NE(udUnique(), first);
}

TEST(FileTypes, AnswerCodesNumbersAndClasses) {
  const auto code = [](int type) {
    // The entry fills four characters without a terminator, so the string is built with an
    // explicit length.
    char text[4];
    fm1870_(&type, text);
    return std::string(text, 4);
  };
  EXPECT_EQ(code(79), "TEXT");
  EXPECT_EQ(code(60), "TEXT");
  EXPECT_EQ(code(80), "KV  ");
  EXPECT_EQ(code(0), "    ");
  EXPECT_EQ(code(129), "????");
  EXPECT_EQ(code(73), "UT1 ");

  const auto number = [](const char* text) {
    // Starting at -1 exposes an entry that leaves its output untouched.
    int type = -1;
    fm1871_(text, &type);
    return type;
  };
  EXPECT_EQ(number("ut1 "), 73);
  EXPECT_EQ(number("DIR "), 100);
  // Digits are taken as the type number itself, yet "0200" is answered with 0.
  EXPECT_EQ(number("0042"), 42);
  EXPECT_EQ(number("0200"), 0);

  for (const auto& [type, kind] :
       {std::pair{2, 1}, std::pair{79, 2}, std::pair{100, 3}, std::pair{129, 0}}) {
    int found = -1;
    fm1872_(&type, &found);
    EXPECT_EQ(found, kind) << type;
  }
}

TEST(FileTypes, GiveEveryRowItsOwnExtension) {
  for (int a = 0; a <= file_type_last; ++a) {
    for (int b = a + 1; b <= file_type_last; ++b) {
      // Types without an extension are passed over, since two of them would compare equal.
      if (!file_type_extension(a).empty()) {
        EXPECT_NE(file_type_extension(a), file_type_extension(b)) << a << " " << b;
      }
    }
  }
}

}  // namespace
