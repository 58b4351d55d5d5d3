/*
 * Runs a whole converter from its converter_program description, from banner to exit status. The
 * answers to the questions go to the program's open routine, which leaves the opened pair in
 * EXUT1, and the record walk then works through that shared state. A refusal thrown during the
 * conversation or the conversion is caught in converter_run, told on stderr and turned into a
 * failure status.
 */
#include "converters/program.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "converters/console.h"
#include "converters/refusal.h"
#include "converters/state.h"
#include "convlib/platform/fortran_io.h"

namespace norvu::inline converters {

namespace {

constexpr int max_logical_files = 10;

void show_banner(const converter_program& program) {
  constexpr std::string_view edge = "***************************************";
  constexpr std::string_view side = "*                                     *";
  for (const std::string_view line : {edge, side, program.title_line, program.date_line, side,
                                      program.purpose_line, side, edge}) {
    console_line(line);
  }
  console_line("    ");
}

// An answer of 10 is accepted and 11 is refused. Zero or less skips the loop and gives an empty
// list, which records_convert takes as one file.
std::vector<bool> ask_transient_flags() {
  const int files = console_ask_number("ENTER NUMBER OF FILES: ");
  if (files > max_logical_files) {
    throw refusal{fmt::format("the number of files is limited to {}", max_logical_files)};
  }
  std::vector<bool> transient;
  for (int file = 1; file <= files; ++file) {
    console_line(fmt::format("IS FILE {:2} TRANSIENT?", file));
    transient.push_back(console_ask_number("1=YES,0=NO : ") != 0);
  }
  return transient;
}

// Standard output is flushed first, so that the complaint follows the dialogue when both go to the
// same place.
void complain(const converter_program& program, const std::string& text) {
  std::fflush(stdout);
  std::fputs(fmt::format("{}: {}\n", program.name, text).c_str(), stderr);
}

bool converse_and_convert(const converter_program& program) {
  show_banner(program);
  const std::string input = console_ask_name(program.input_prompt);
  const std::string output = console_ask_name(program.output_prompt);
  const std::vector<bool> transient = ask_transient_flags();

  int status = files_opened;
  program.open(input.data(), &EXUT1.unit_in, output.data(), &EXUT1.unit_out, &status,
               file_name_length, file_name_length);
  if (status != files_opened) {
    console_line("ERROR OPENING FILE: " + (status == input_not_opened ? input : output));
    if (!EXUT1.open_failure.empty()) complain(program, EXUT1.open_failure);
    return false;
  }

  records_convert(transient, program.section);
  console_flush();
  // Closing can still report losses, so the conversion counts as complete only when this list is
  // empty.
  const std::vector<std::string> losses = EXUT1.files->close();
  for (const std::string& loss : losses) complain(program, loss);
  return losses.empty();
}

}  // namespace

std::string padded_name(const char* field, int length) {
  std::string name(field, length);
  // A field of blanks only gives npos, and npos + 1 wraps to 0, so the name becomes empty. "AB  "
  // is cut from position 2.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string never_ending_input(std::string_view name) {
  return fmt::format("{}: a device that never ends cannot be converted", name);
}

void converter_run(const converter_program& program) {
  // A file size limit or a closed console is to fail a write, which is reported like any other.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  bool complete = false;
  try {
    complete = converse_and_convert(program);
  } catch (const refusal& reason) {
    complain(program, reason.what());
  }
  // The pair is dropped on both paths, also when a refusal has skipped the close in
  // converse_and_convert.
  EXUT1.files.reset();
  if (complete) fortran_stop();
  std::exit(EXIT_FAILURE);
}

}  // namespace norvu::inline converters
