#pragma once

#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/sheet/print_options.h"

/// One piece of output on its way to a file, a printer or both.
struct print_job {
  print_destination destination;
  std::string command;
  std::string path;
};

/// The job that puts its output into `chosen_path`, or into the temporary print file when it is
/// meant for the printer alone.
print_job print_job_make(const print_options& options, const std::string& chosen_path);

/// Writes the job's file and, if it is to be printed, runs the command. False after a report.
bool print_job_deliver(sheet_id sheet, const print_job& job, std::string_view document);

/// The command with its first "%s" replaced by the path as one word, and every "%%" by "%".
std::string print_command_line(std::string_view command, std::string_view path);

/// Runs the job's command through the shell and waits for it. False when it fails.
bool print_run_command(const print_job& job);
