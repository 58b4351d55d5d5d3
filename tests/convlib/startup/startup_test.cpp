/*
 * Runs the converter and a small program with its own main as separate processes, then judges them
 * by exit status, output and the system logs left on disk. The fixture supplies a scratch folder,
 * a minimal input file and a way to collect logs. The tests vary the environment, the settings
 * file and the signals sent, to show when a log is kept and how a run ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "console/run_program.h"
#include "console/ut1_builder.h"
#include "support/test_files.h"

namespace norvu::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Runs rcdump in a folder and finds the system logs that it leaves.
class ConverterStart : public ::testing::Test {
 protected:
  // Writes a small UT1 file into the folder and answers the program's questions through standard
  // input: input name, output name, then 1 and 0. The folder may exist already, which lets a test
  // put a settings file there first.
  program_result dump(std::vector<std::string> environment = {},
                      const std::string& folder_name = "run") {
    const std::string folder = work.path(folder_name);
    std::filesystem::create_directories(folder);
    write_file(folder + "/a.ut1", ut1_builder{}
                                      .start_file()
                                      .start_block("GPL")
                                      .group({{1, 2, 3}})
                                      .end_block()
                                      .end_file()
                                      .bytes());
    // Output from an earlier run in the same folder must not be there when the program starts.
    std::filesystem::remove(folder + "/a.txt");
    return run_program({.command = {program_path("rcdump")},
                        .folder = folder,
                        .input = "a.ut1\na.txt\n 1\n 0\n",
                        .environment = std::move(environment)});
  }

  /// The logs in `folder`, each by its text.
  std::vector<std::string> logs(const std::string& folder) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      // The middle of the name is left open, so only the beginning and the extension decide.
      if (name.starts_with("rcdump") && name.ends_with(".syslog")) {
        found.push_back(read_file(entry.path().string()));
      }
    }
    return found;
  }

  scratch_folder work;
};

// No setting asks for the log to be kept here, so a run that ends with status 0 must leave none
// behind.
TEST_F(ConverterStart, ACleanRunLeavesNoLog) {
  const program_result result = dump();
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(logs(work.path("run")).empty());
}

TEST_F(ConverterStart, AKeptLogIsWhereTheSettingsSay) {
  struct place {
    std::string folder_name;
    std::vector<std::string> environment;
    bool in_environment_file;
  };
  const std::string logs_folder = work.path("logs");
  std::filesystem::create_directory(logs_folder);
  // The log folder is named once through the environment, once for a run folder with a blank in
  // its name, and once only through the settings file.
  const place places[] = {
      {"run", {"KVTR_TMP_DIR=" + logs_folder}, false},
      {"with blank", {"KVTR_TMP_DIR=" + logs_folder}, false},
      {"settings", {}, true},
  };
  for (const place& each : places) {
    // Emptying the folder for every case makes the count of one log below apply to that case
    // alone.
    std::filesystem::remove_all(logs_folder);
    std::filesystem::create_directory(logs_folder);
    std::vector<std::string> environment = each.environment;
    environment.push_back("KVTR_KEEP_SYSTEM_LOG=1");
    if (each.in_environment_file) {
      std::filesystem::create_directories(work.path(each.folder_name));
      // The file goes into the folder the program runs in. Blanks around the equals sign and
      // quotes around the value are part of what has to be accepted.
      write_file(work.path(each.folder_name) + "/kvtr_env.dat",
                 "KVTR_TMP_DIR = \"" + logs_folder + "\"\n");
    }
    const program_result result = dump(environment, each.folder_name);
    EXPECT_EQ(result.status, 0) << each.folder_name << result.errors;
    const std::vector<std::string> kept = logs(logs_folder);
    ASSERT_EQ(kept.size(), 1u) << each.folder_name;
    EXPECT_THAT(kept[0], StartsWith("*** system log created by"));
    // The closing line shows that the log was finished properly and not merely opened.
    EXPECT_THAT(kept[0], HasSubstr("@@@ End of session"));
  }
}

// The lone #endif must stop the program with status 1 before it needs any input, so none is
// supplied. Standard error has to carry the code, the line and file at fault, and the final
// message.
TEST_F(ConverterStart, AFaultInTheEnvironmentFileEndsTheRun) {
  write_file(work.path("kvtr_env.dat"), "#endif\n");
  const program_result result =
      run_program({.command = {program_path("rcdump")}, .folder = work.path()});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, HasSubstr("*** ERROR code 1035003"));
  EXPECT_THAT(result.errors, HasSubstr("+++ The #endif on line 1 of file kvtr_env.dat has no #if"));
  EXPECT_THAT(result.errors, HasSubstr("Failed to handle error condition correctly - exiting"));
}

TEST_F(ConverterStart, TerminationIsCleanAndAnInterruptIsAnError) {
  // The signal waits for the first prompt, so the program has finished starting and is waiting for
  // input when it arrives.
  const auto interrupted = [&](int signal) {
    return run_program({.command = {program_path("rcdump")},
                        .folder = work.path(),
                        .signal = signal,
                        .signal_after = "ENTER UT1 FILE NAME: "});
  };
  const program_result terminated = interrupted(SIGTERM);
  EXPECT_EQ(terminated.status, 0);
  // This has to be checked before the next run, because both runs use the same folder and the
  // interrupt leaves a log there.
  EXPECT_TRUE(logs(work.path()).empty());

  const program_result interrupt = interrupted(SIGINT);
  EXPECT_EQ(interrupt.status, 1);
  // The log stays although no setting asked for it, since the run ended in an error. It must name
  // the signal and the main routine.
  const std::vector<std::string> kept = logs(work.path());
  ASSERT_EQ(kept.size(), 1u) << interrupt.errors;
  EXPECT_THAT(kept[0], HasSubstr("*** ERROR code 2 in line"));
  EXPECT_THAT(kept[0], HasSubstr("+++ O/S ERROR: signal 2, code "));
  EXPECT_THAT(kept[0], HasSubstr("MAIN__"));
}

TEST_F(ConverterStart, AnInterruptThatTheProgramWasStartedToIgnoreIsIgnored) {
  // The first run puts the input file in place and shows that the conversion works undisturbed.
  // Its output is then removed, so the text read at the end can only come from the interrupted
  // run.
  ASSERT_EQ(dump().status, 0);
  std::filesystem::remove(work.path("run/a.txt"));
  // The program starts with SIGINT ignored, gets that signal at the prompt and receives its
  // answers only afterwards. Finishing the conversion proves that startup left the inherited
  // setting in force.
  const program_result result = run_program({.command = {program_path("rcdump")},
                                             .folder = work.path("run"),
                                             .signal = SIGINT,
                                             .signal_after = "ENTER UT1 FILE NAME: ",
                                             .input_after_signal = "a.ut1\na.txt\n 1\n 0\n",
                                             .ignored_signal = SIGINT});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_THAT(read_file(work.path("run/a.txt")), HasSubstr("      -999\n"));
  EXPECT_TRUE(logs(work.path("run")).empty());
}

TEST_F(ConverterStart, ADivisionByZeroInAProgramWithItsOwnMainGivesZero) {
  const program_result result =
      run_program({.command = {CMAIN_PROGRAM},
                   .folder = work.path(),
                   .environment = {"KVTR_KEEP_SYSTEM_LOG=1", "ASAN_OPTIONS=handle_sigfpe=0"}});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "0\n");
  // The fixture's log search wants names that begin with rcdump, so the logs of this other program
  // are found by extension alone.
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
    if (entry.path().extension() == ".syslog") kept.push_back(read_file(entry.path().string()));
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_THAT(kept[0], HasSubstr("+++ Floating Point Divide by Zero\n"));
  EXPECT_THAT(kept[0], HasSubstr(">>> FPE error: Floating Point Divide by Zero\n"));
  // The first and the last position agree only if the note is not repeated.
  EXPECT_EQ(kept[0].find("NOTE::"), kept[0].rfind("NOTE::"));
}

}  // namespace
}  // namespace norvu::test
