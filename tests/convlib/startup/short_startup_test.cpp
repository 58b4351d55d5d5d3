/*
 * Checks the short startup path, where a program calls the startup routines itself, including the
 * log's place and console posting. Startup changes state for the whole process, so each story runs
 * in the child process of a death test. The child reports through its exit code or standard error,
 * and the parent then looks at the files left in the scratch folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "convlib/error/error.h"
#include "convlib/startup/arguments.h"
#include "convlib/startup/startup.h"
#include "support/test_files.h"

namespace norvu::test {
namespace {

using ::testing::ExitedWithCode;

TEST(ShortStartup, StartsOnceAndOpensItsLogWhereAsked) {
  scratch_folder folder;
  const auto story = [&] {
    static char program[] = "/usr/local/bin/tool";
    static char* argv[] = {program, nullptr};
    // A second start must also return 0, and the parent later finds just one log.
    const bool started = SYS_init_trusk(1, argv) == 0 && SYS_init_trusk(1, argv) == 0;
    SYS_create_trusk_syslog(folder.path().c_str());
    ERROR_set_log_file_status(error_log_keep);
    const std::string log = ERROR_ask_system_log();
    // The command line is read once per process; another test may have given it first.
    const std::string name = ARG_get_program_name();
    const bool named = log.starts_with(folder.path() + "/" + name) && log.ends_with(".syslog");
    // Expectations that fail in the child would not reach the parent, so the outcome is folded
    // into the exit code: 3 when everything held, 4 otherwise.
    std::exit(started && named &&
                      std::string(SYS_decode_error(1040002)) == "No such file or directory"
                  ? 3
                  : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
  const std::vector<std::string> names = folder.names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].ends_with(".syslog"));
}

TEST(ShortStartup, TheLogDirectoryCanComeFromAnotherVariable) {
  scratch_folder folder;
  const auto story = [&] {
    static char program[] = "tool";
    static char* argv[] = {program, nullptr};
    SYS_init_trusk(1, argv);
    cmsg variable{};
    CMSG_convert_c_to_cmsg("NORVU_TEST_LOGS", &variable);
    // Only the variable's name is given here. Its value is set on the next line and the log still
    // lands in the folder, so the value must be looked up no earlier than when the log is created.
    sys_ftn_set_temp_directory_(&variable);
    setenv("NORVU_TEST_LOGS", folder.path().c_str(), 1);
    SYS__create_logfile("named");
    ERROR_set_log_file_status(error_log_keep);
    std::exit(0);
  };
  EXPECT_EXIT(story(), ExitedWithCode(0), "");
  const std::vector<std::string> names = folder.names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("named")) << names[0];
  EXPECT_TRUE(names[0].ends_with(".syslog")) << names[0];
}

TEST(ShortStartup, FileInterfaceTextsFillCharacterFields) {
  const auto story = [] {
    static char program[] = "tool";
    static char* argv[] = {program, nullptr};
    SYS_init_trusk(1, argv);
    // The field has no terminating null; its length is passed separately, and the text is built
    // from all 200 characters. It must start without a blank and be padded with blanks at the end.
    char field[200];
    const int code = -4;
    hf4599_(&code, field, sizeof field);
    const std::string text(field, sizeof field);
    std::exit(text.find_first_not_of(' ') == 0 && text.back() == ' ' ? 3 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
}

TEST(ShortStartup, FailuresArePostedToTheConsoleUnlessQuiet) {
  const auto story = [](int quiet) {
    static char program[] = "tool";
    static char* argv[] = {program, nullptr};
    SYS_init_trusk(1, argv);
    // The console is standard output; the death test reads standard error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    LCOMON.quiet = quiet;
    const int failure = -4, success = 3;
    poster_(&success);
    poster_(&failure);
    std::exit(0);
  };
  // The pattern allows one line of 133 characters and its newline: a blank, a non-blank and 131
  // more. Two calls were made, so the success code 3 must have posted nothing.
  EXPECT_EXIT(story(0), ExitedWithCode(0), "^ [^ ].{131}\n$");
  EXPECT_EXIT(story(1), ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace norvu::test
