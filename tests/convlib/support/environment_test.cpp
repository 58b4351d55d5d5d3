/*
 * Writes small environment files into a scratch folder, loads them and checks which variables the
 * lookups then give. The fixture turns an error raised by a load into a plain code and a missing
 * variable into a marker text, so tests compare simple values. Definitions from a file live on in
 * the module after the load, and process variables are changed with setenv, so the tests keep to
 * names of their own. The search for a default file runs in a child process, because it changes
 * the working directory and HOME. The last two tests use no fixture and cover the by-address
 * lookup and the replaceable registry reader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"
#include "convlib/storage/storage_statistics.h"
#include "convlib/support/environment.h"
#include "support/test_files.h"

namespace norvu::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// Later loads come first, so that each test finds its own variables.
class EnvironmentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ERROR_init_module_no_log_file();
    ENV_init_module();
  }

  /// The failure code of loading `name` from the folder; 0 when it loads.
  int load(const std::string& name) {
    // The path is held in a local so that the pointer from c_str() stays valid while the lambda
    // loads the file.
    const std::string path = folder.path(name);
    return raised_code([&] { ENV_load_file(path.c_str()); });
  }

  // A null result becomes "(none)", since a std::string must not be built from null; this also
  // tells an unset variable from an empty one.
  std::string value(const char* name) {
    const char* found = ENV_translate_variable(name);
    return found ? found : "(none)";
  }

  // googletest builds a new fixture object for each test, so several tests can write their own
  // env.dat.
  scratch_folder folder;
};

TEST_F(EnvironmentFile, DefinitionsTakeQuotesAndTheFirstDefinitionWins) {
  // Text after a closing quote and a blank is dropped, but text that touches the quote is joined
  // on: 'x y'z gives x yz. In KVTR_C the first name ends at the slash, the braces end the second,
  // and the unset third expands to nothing, which gives x yz, a slash, two words and a full stop.
  // 9BAD is not taken, as it starts with a digit.
  folder.write("env.dat",
               "# comment\n"
               "  KVTR_A = \"two words\" dropped\n"
               "KVTR_B='x y'z\n"
               "KVTR_A = second\n"
               "9BAD = no\n"
               "KVTR_C=$KVTR_B/${KVTR_A}.$KVTR_UNSET\n"
               "PATH = not taken\n");
  ASSERT_EQ(load("env.dat"), 0);
  EXPECT_EQ(value("KVTR_A"), "two words");
  EXPECT_EQ(value("KVTR_B"), "x yz");
  EXPECT_EQ(value("KVTR_C"), "x yz/two words.");
  EXPECT_EQ(value("9BAD"), "(none)");
  // A variable that the process already has wins over the file. The test needs PATH to be set,
  // since the expected side is the raw getenv result.
  EXPECT_EQ(value("PATH"), std::getenv("PATH"));
}

TEST_F(EnvironmentFile, KeepsItsVariablesInPersistentStorage) {
  const auto persistent_bytes = [] {
    sm_statistics figures{};
    SM_ask_area_statistics(sm_persistent_area, &figures);
    return figures.persistent.bytes_in_use;
  };
  // This local hides the fixture's value(), which is why the last line of the test calls it
  // through this->.
  const std::string value(200, 'v');
  folder.write("kept.dat", "KEPT_ONE = " + value + "\nKEPT_TWO = 2\n");
  const std::int32_t before = persistent_bytes();
  ASSERT_EQ(load("kept.dat"), 0);
  // The growth is a lower bound: the 200 characters must be there, while names and the second
  // variable may add to it.
  EXPECT_GE(persistent_bytes() - before, static_cast<std::int32_t>(value.size()));
  EXPECT_EQ(this->value("KEPT_ONE"), value);
}

TEST_F(EnvironmentFile, BlocksAreTakenForThisMachineOnly) {
  // The machine word is matched without regard to case, in a full and a short form; ix86wnx is
  // neither. Inside a block that is passed over, "#if nested" does not open a level, so the single
  // #endif ends the block and KVTR_AFTER is defined.
  folder.write("env.dat",
               "#if IX86wnt\nKVTR_FULL=1\n#endif\n"
               "#if ix86WN\nKVTR_SHORT=1\n#endif\n"
               "#if ix86wnx\nKVTR_OTHER=1\n#if nested\n#endif\nKVTR_AFTER=1\n");
  ASSERT_EQ(load("env.dat"), 0);
  EXPECT_EQ(value("KVTR_FULL"), "1");
  EXPECT_EQ(value("KVTR_SHORT"), "1");
  EXPECT_EQ(value("KVTR_OTHER"), "(none)");
  EXPECT_EQ(value("KVTR_AFTER"), "1");
}

TEST_F(EnvironmentFile, IncludesExpandTheirNames) {
  folder.write("inner.dat", "KVTR_INNER=in\nKVTR_OUTER=ignored\n");
  // KVTR_DIR is defined in the same file ahead of the include, so the include's name can already
  // use it. KVTR_OUTER also comes before the include, and so its first value stays.
  folder.write("env.dat",
               "KVTR_OUTER=out\nKVTR_DIR=" + folder.path() + "\n#include $KVTR_DIR/inner.dat\n");
  ASSERT_EQ(load("env.dat"), 0);
  EXPECT_EQ(value("KVTR_INNER"), "in");
  EXPECT_EQ(value("KVTR_OUTER"), "out");
}

TEST_F(EnvironmentFile, FaultsInTheFileAreRaised) {
  struct fault {
    const char* text;
    int code;
  };
  // A block for another machine needs its #endif just as a taken one does. An open brace is
  // reported by where it stands: as a missing include in an include line, as a failed translation
  // in a value.
  const fault faults[] = {
      {"#endif\n", env_extra_endif},
      {"#if ix86wnt\nA=1\n", env_if_without_endif},
      {"#if other\nA=1\n", env_if_without_endif},
      {"A=\"open\n", env_open_quote},
      {"#include missing.dat\n", env_missing_include},
      {"#include ${OPEN\n", env_missing_include},
      {"A=${OPEN\n", env_no_translation},
      {"#include $KVTR_FOLDER/self.dat\n", env_recursive_include},
  };
  // The last row includes self.dat through this variable, and the loop writes its text under that
  // very name, so the file includes itself.
  setenv("KVTR_FOLDER", folder.path().c_str(), 1);
  for (const fault& each : faults) {
    folder.write("self.dat", each.text);
    EXPECT_EQ(load("self.dat"), each.code) << each.text;
  }
  // A top file that does not exist is reported by the return value, not raised, so this call
  // stands outside raised_code.
  EXPECT_EQ(ENV_load_file(folder.path("absent.dat").c_str()), env_no_file);
}

TEST_F(EnvironmentFile, ExpansionEndsForAVariableThatNamesItself) {
  setenv("KVTR_SELF", "$KVTR_SELF", 1);
  int status = 0;
  EXPECT_EQ(ENV_expand_name("a$KVTR_SELF", &status), std::nullopt);
  EXPECT_EQ(ENV_expand_name("a${KVTR_OPEN", &status), std::nullopt);
  // The name ends at the hyphen and expands to nothing, leaving a-b. The text is still returned
  // while the status reports the missing translation, so a result alone does not mean success.
  EXPECT_EQ(ENV_expand_name("a$KVTR_NOTHING-b", &status), "a-b");
  EXPECT_EQ(status, env_no_translation);
  unsetenv("KVTR_SELF");
}

TEST_F(EnvironmentFile, TheSearchStopsAtTheFirstFileFound) {
  const auto story = [&] {
    folder.write("kvtr_env.dat", "KVTR_WHERE=here\n");
    const std::string home = folder.path("home");
    std::filesystem::create_directory(home);
    // KVTR_HOME_ONLY gives away a second load: KVTR_WHERE alone would still read "here", because
    // the first definition wins.
    folder.write("home/kvtr_env.dat", "KVTR_WHERE=home\nKVTR_HOME_ONLY=1\n");
    setenv("HOME", home.c_str(), 1);
    unsetenv("KVTR_ENV_FILE");
    // Code 5 keeps a failed set-up apart from 4, the code for a wrong search result.
    if (chdir(folder.path().c_str()) != 0) std::exit(5);
    ENV_kv_init();
    std::exit(value("KVTR_WHERE") == "here" && value("KVTR_HOME_ONLY") == "(none)" ? 3 : 4);
  };
  EXPECT_EXIT(story(), ::testing::ExitedWithCode(3), "");
}

TEST_F(EnvironmentFile, TheRootDirectoryMustBeSet) {
  unsetenv("KVTR_ROOT_DIR");
  // Other unset variables translate to null; this one raises an error.
  EXPECT_EQ(raised_code([] { ENV_translate_variable("KVTR_ROOT_DIR"); }), env_root_dir_unset);
  // Refused in the middle of a load, it leaves the loader ready for the next file, however often.
  folder.write("rooted.dat", "KVTR_ROOTED=${KVTR_ROOT_DIR}/x\n");
  folder.write("plain.dat", "KVTR_PLAIN=here\n");
  for (int load_count = 0; load_count < 12; ++load_count) {
    ASSERT_EQ(load("rooted.dat"), env_root_dir_unset);
  }
  ASSERT_EQ(load("plain.dat"), 0);
  EXPECT_EQ(value("KVTR_PLAIN"), "here");
  EXPECT_EQ(value("KVTR_ROOTED"), "(none)");
}

TEST_F(EnvironmentFile, PrintsTheEnvironmentAndTheFileVariables) {
  folder.write("env.dat", "KVTR_PRINTED = shown\n");
  ASSERT_EQ(load("env.dat"), 0);
  setenv("KVTR_PRINT_TEST", "process", 1);
  testing::internal::CaptureStdout();
  // The filter returns true for the names to print, and printf is handed in as the output routine,
  // so the captured stdout holds the rows.
  ENV_print_filtered([](const char* name) { return std::string(name) == "KVTR_PRINT_TEST"; },
                     std::printf);
  ENV_print_all();
  const std::string shown = testing::internal::GetCapturedStdout();
  unsetenv("KVTR_PRINT_TEST");
  char row[80];
  std::snprintf(row, sizeof row, "    %-32s %s\n", "KVTR_PRINT_TEST", "process");
  EXPECT_THAT(shown, testing::StartsWith(std::string("Current environment variables\n") + row));
  const std::string process_part = shown.substr(0, shown.find("Current configuration variables"));
  EXPECT_THAT(process_part, Not(HasSubstr("    PATH "))) << "the filter holds";
  std::snprintf(row, sizeof row, "    %-32s %s\n", "KVTR_PRINTED", "shown");
  // The row must follow the heading at once, which works because the latest load is listed first.
  EXPECT_THAT(shown, HasSubstr(std::string("Current configuration variables\n") + row));
  EXPECT_THAT(shown, HasSubstr("Value of KVTR_PRINTED \t is   shown\n"));
}

TEST(EnvironmentLookups, ByAddressValuesAreCutToTheirRoom) {
  setenv("KVTR_LONG", "abcdefgh", 1);
  cmsg name{};
  CMSG_convert_c_to_cmsg("KVTR_LONG", &name);
  cmsg value{};
  int status = -1;
  // The room counts the terminating null: 5 leaves four characters, so abcdefgh is cut to abcd,
  // while 20 holds it whole.
  const int roomy = 20, tight = 5;
  env_ftn_translate_variable_(&name, &roomy, &value, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(value.text, value.length), "abcdefgh");
  env_ftn_translate_variable_(&name, &tight, &value, &status);
  EXPECT_EQ(status, env_buffer_too_small);
  EXPECT_EQ(std::string(value.text, value.length), "abcd");
  CMSG_convert_c_to_cmsg("KVTR_NOT_THERE", &name);
  env_ftn_translate_variable_(&name, &roomy, &value, &status);
  EXPECT_EQ(status, env_no_translation);
  EXPECT_EQ(value.length, 0);
}

TEST(EnvironmentLookups, RegistryValuesComeFromTheReaderPutInPlace) {
  EXPECT_EQ(ENV_translate_registry_variable("HKEY", "Soft", "Root"), nullptr);
  setenv("KVTR_DRIVE", "/srv", 1);
  // The reader answers for two names. An expandable string is expanded before it is returned, so
  // $KVTR_DRIVE/kvtr becomes /srv/kvtr; a value of another kind gives null although the reader
  // found it.
  ENV_set_registry_reader([](std::string_view, std::string_view,
                             std::string_view name) -> std::optional<env_registry_value> {
    if (name == "Root")
      return env_registry_value{env_registry_value::kind::expandable_string, "$KVTR_DRIVE/kvtr"};
    if (name == "Count") return env_registry_value{env_registry_value::kind::other, "7"};
    return std::nullopt;
  });
  EXPECT_STREQ(ENV_translate_registry_variable("HKEY", "Soft", "Root"), "/srv/kvtr");
  EXPECT_EQ(ENV_translate_registry_variable("HKEY", "Soft", "Count"), nullptr);
  // The reader is global to the module, so it is taken out again for whatever test runs next.
  ENV_set_registry_reader(nullptr);
}

}  // namespace
}  // namespace norvu::test
