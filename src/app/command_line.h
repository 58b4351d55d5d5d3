#pragma once

#include <span>
#include <string>

namespace norvu::inline ui {
struct app_resources;
}  // namespace norvu::inline ui

namespace norvu::inline app {

/// What the command line asks for, besides settings.
struct command_line {
  enum class request { run, help, version, usage_error };

  request wanted = request::run;
  /// The last word that is not an option; empty when there is none.
  std::string file;
};

/// Reads the words after the program's name, up to the first that ends the program, and stores the
/// options in `settings`. An unknown option is ignored.
command_line options_parse(std::span<const char* const> words, app_resources& settings);

/// Prints what a request other than `run` asks for.
void options_print(command_line::request wanted);

}  // namespace norvu::inline app
