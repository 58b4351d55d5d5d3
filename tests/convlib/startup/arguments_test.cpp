/*
 * Gives the argument module one made-up command line and checks what C callers and by-address
 * callers get back from it. The suite setup starts the error module and then hands over the
 * arguments; the tests only read from that shared state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"
#include "convlib/startup/arguments.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::test {
namespace {

/// The command line is read once per process.
class CommandLine : public ::testing::Test {
 protected:
  // Runs once for the suite, not once per test. The four arguments cover the program path, a
  // switch with a value, a bare switch and a plain word; the closing null is not counted in the 4.
  static void SetUpTestSuite() {
    ERROR_init_module_no_log_file();
    static char program[] = "/opt/kvtr/bin/rcdump.exe";
    static char out[] = "-Out=x.dat";
    static char bare[] = "-v";
    static char word[] = "word";
    static char* argv[] = {program, out, bare, word, nullptr};
    ARG_init_module(4, argv);
  }

  static std::string switch_value(const char* name, int minimum, int expected_status) {
    int status = -1;
    const char* value = ARG_get_switch(name, minimum, &status);
    EXPECT_EQ(status, expected_status) << name;
    return value ? value : "(null)";
  }
};

// Switches are left out of the count and plain arguments are numbered from 1, so "word" is number
// 1 although it sits at argv[3].
TEST_F(CommandLine, CountsPlainArgumentsAndNamesTheProgram) {
  EXPECT_EQ(ARG_get_count(), 1);
  EXPECT_EQ(arg_ftn_get_count_(), 1);
  EXPECT_STREQ(ARG_get_argument(1), "word");
  EXPECT_EQ(ARG_get_argument(2), nullptr);
  EXPECT_STREQ(ARG_get_program_name(), "rcdump.exe");
}

TEST_F(CommandLine, IsKeptInPersistentStorage) {
  int count = 0;
  char** vector = nullptr;
  ARG_get_argv(&count, &vector);
  EXPECT_EQ(SM_ask_type(vector), sm_type_persistent);
  EXPECT_EQ(SM_ask_type(ARG_get_program_name()), sm_type_persistent);
}

// The typed text must be a beginning of the asked name, regardless of case, and have at least the
// minimum length. "Out" has 3 letters, so it passes for "OUTPUT" at 3 and fails at 4; it is longer
// than "o", so that fails too.
TEST_F(CommandLine, SwitchesMatchOverTheirMinimum) {
  EXPECT_EQ(switch_value("OUT", 1, arg_ok), "x.dat");
  EXPECT_EQ(switch_value("OUTPUT", 3, arg_ok), "x.dat");
  EXPECT_EQ(switch_value("OUTPUT", 4, arg_switch_not_found), "(null)");
  EXPECT_EQ(switch_value("o", 1, arg_switch_not_found), "(null)");
  EXPECT_EQ(switch_value("verbose", 1, arg_switch_without_value), "(null)");
}

TEST_F(CommandLine, ByAddressValuesAreCutToTheirRoom) {
  cmsg name{}, value{};
  CMSG_convert_c_to_cmsg("out", &name);
  // One place of the room is held back: a room of 3 yields the 2 characters "x." together with the
  // too-small status.
  const int minimum = 1, roomy = 20, tight = 3;
  int status = -1;
  arg_ftn_get_switch_(&name, &minimum, &roomy, &value, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(value.text, value.length), "x.dat");
  arg_ftn_get_switch_(&name, &minimum, &tight, &value, &status);
  EXPECT_EQ(status, arg_buffer_too_small);
  EXPECT_EQ(std::string(value.text, value.length), "x.");

  const int first = 1, missing = 5;
  arg_ftn_get_argument_(&first, &roomy, &value, &status);
  EXPECT_EQ(std::string(value.text, value.length), "word");
  arg_ftn_get_argument_(&missing, &roomy, &value, &status);
  EXPECT_EQ(status, arg_argument_not_found);
  EXPECT_EQ(value.length, 0);
  EXPECT_STREQ(ERROR_decode(arg_buffer_too_small), "Fortran Buffer too Small for value");
}

TEST_F(CommandLine, TheOtherPlatformsArgumentEntryIsAnInternalError) {
  const int n = 1;
  char field[8];
  EXPECT_EQ(raised_code([&] { getarg_(&n, field, 8); }), error_internal_code);
  const int maximum = 8;
  EXPECT_EQ(raised_code([&] { arg__ftn_getarg_(&n, &maximum, field, 8); }), error_internal_code);
}

}  // namespace
}  // namespace norvu::test
