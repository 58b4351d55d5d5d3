#include "files/print/print_job.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/report.h"

namespace norvu::inline files {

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

bool print_run_command(std::string_view command, std::string_view path) {
  return !command.empty() && std::system(print_command_line(command, path).c_str()) == 0;
}

print_job::print_job(sheet_id sheet, const print_options& options, const std::string& chosen_path)
    : sheet_{sheet},
      destination_{options.destination},
      command_{options.command},
      path_{is_temporary() ? fmt::format("norv{}.tmp", getpid()) : chosen_path},
      file_{path_, is_temporary() ? file_replacement::kind::private_file
                                  : file_replacement::kind::replace} {}

bool print_job::finish() {
  if (!file_.commit()) return report_failure(sheet_, path_);
  return !goes_to_printer() || print_run_command(command_, path_) ||
         report_failure(sheet_, command_);
}

}  // namespace norvu::inline files
