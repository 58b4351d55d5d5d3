#pragma once

#include <string>
#include <vector>

namespace norvu::test {

struct program_run {
  /// The program, by path or by a name on PATH, and its arguments.
  std::vector<std::string> command;

  /// Its working directory.
  std::string folder;

  std::string input = {};

  /// NAME=value. HOME and TMPDIR are the folder, and no KVTR_ variable is inherited.
  std::vector<std::string> environment = {};

  /// The size at which writing a file fails; 0 for no limit.
  long file_size_limit = 0;

  /// When not 0, the input stays open and this is sent once the output holds `signal_after`;
  /// then `input_after_signal` follows.
  int signal = 0;
  std::string signal_after = {};
  std::string input_after_signal = {};

  /// A signal that the program is started to ignore, as a shell starts a background job.
  int ignored_signal = 0;
};

struct program_result {
  /// The exit status, or minus the signal that ended the program.
  int status = 0;
  std::string output;
  std::string errors;
};

program_result run_program(const program_run& run);

}  // namespace norvu::test
