#pragma once

#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/print_options.h"
#include "files/io/file_replacement.h"

namespace norvu::inline files {

/// One piece of output on its way to a file, a printer or both.
class print_job {
 public:
  /// Output for the printer alone goes to the temporary print file instead of `chosen_path`.
  print_job(sheet_id sheet, const print_options& options, const std::string& chosen_path);

  const std::string& path() const { return path_; }
  file_replacement& file() { return file_; }

  /// False once it is certain that `finish` will fail.
  bool is_writable() const { return file_.is_open() && !file_.failed(); }
  bool goes_to_printer() const { return is_temporary() || destination_ == print_destination::both; }

  /// Completes the file and, if it is to be printed, runs the command. False after a report.
  bool finish();

 private:
  bool is_temporary() const { return destination_ == print_destination::printer; }

  sheet_id sheet_;
  print_destination destination_;
  std::string command_;
  std::string path_;
  file_replacement file_;
};

/// The command with its first "%s" replaced by the path as one word, and every "%%" by "%".
std::string print_command_line(std::string_view command, std::string_view path);

/// Runs that line through the shell and waits for it. False when it fails, or there is no command.
bool print_run_command(std::string_view command, std::string_view path);

}  // namespace norvu::inline files
