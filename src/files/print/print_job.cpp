#include "files/print/print_job.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/report.h"
#include "files/io/file_replacement.h"

namespace {

/// The path as one word that the shell takes literally and no program takes for an option.
std::string shell_word(std::string_view path) {
  std::string word = path.starts_with('-') ? "'./" : "'";
  for (const char c : path)
    word += c == '\'' ? std::string_view{R"('\'')"} : std::string_view{&c, 1};
  return word + '\'';
}

/// The quote character that is open at the end of a command line, or NUL.
char open_quote(std::string_view line) {
  char quote = '\0';
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quote != '\'') {
      ++i;
    } else if (line[i] == quote) {
      quote = '\0';
    } else if (quote == '\0' && (line[i] == '\'' || line[i] == '"')) {
      quote = line[i];
    }
  }
  return quote;
}

/// A command may put its "%s" between quotes of its own, which would undo ours.
void append_path(std::string& line, std::string_view path) {
  const char quote = open_quote(line);
  if (quote != '\0') line += quote;
  line += shell_word(path);
  if (quote != '\0') line += quote;
}

bool report_failure(sheet_id sheet, std::string_view what) {
  error_report(sheet, report_level::error, report_flags::dialog, "Print",
               message::cannot_write_file, what);
  return false;
}

}  // namespace

print_job print_job_make(const print_options& options, const std::string& chosen_path) {
  const bool temporary = options.destination == print_destination::printer;
  return {options.destination, options.command,
          temporary ? fmt::format("norv{}.tmp", getpid()) : chosen_path};
}

std::string print_command_line(std::string_view command, std::string_view path) {
  std::string line;
  bool path_given = false;
  while (!command.empty()) {
    if (command.starts_with("%s") && !path_given) {
      append_path(line, path);
      path_given = true;
      command.remove_prefix(2);
    } else {
      line += command.front();
      command.remove_prefix(command.starts_with("%%") ? 2 : 1);
    }
  }
  return line;
}

bool print_run_command(const print_job& job) {
  return !job.command.empty() &&
         std::system(print_command_line(job.command, job.path).c_str()) == 0;
}

bool print_job_deliver(sheet_id sheet, const print_job& job, std::string_view document) {
  const bool temporary = job.destination == print_destination::printer;
  const auto write = temporary ? file_write_private : file_replace;
  if (!write(job.path, document)) return report_failure(sheet, job.path);

  const bool for_printer = temporary || job.destination == print_destination::both;
  return !for_printer || print_run_command(job) || report_failure(sheet, job.command);
}
