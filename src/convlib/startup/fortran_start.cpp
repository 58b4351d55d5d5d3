// The start-up of programs entered from libf2c's main(), which keeps their command line. Kept
// apart: what refers to that command line brings libf2c's main() into the program.

#include <algorithm>
#include <cstring>
#include <string>

#include "convlib/file/cfi.h"
#include "convlib/platform/fortran_io.h"
#include "convlib/startup/arguments.h"
#include "convlib/startup/startup.h"

namespace norvu::inline convlib {

extern "C" {
extern int xargc;
extern char** xargv;
}

lcomon_area LCOMON;

namespace {

bool arguments_done = false;
bool main_done = false;

}  // namespace

// A count above zero means an argument vector has already been registered, for instance by
// SYS_init_cmain, and that one is kept. When xargv is null the count goes in as 0, so it never
// promises entries that are not there.
void ARG__wnt_get_command() {
  int count = 0;
  ARG_get_argv(&count, nullptr);
  if (count > 0) return;
  ARG_init_module(xargv ? xargc : 0, xargv);
}

void arg_ftn_init_module_() {
  if (arguments_done) return;
  arguments_done = true;
  ARG__wnt_get_command();
}

// The flag is set before the work, so a second call answers 0 even when the first returned a
// failure status. The command line must be registered before the log is created, because the log's
// name contains the program name.
int sys_ftn_init_main_() {
  if (main_done) return 0;
  main_done = true;
  SYS_init_basics();
  arg_ftn_init_module_();
  SYS__create_logfile(ARG_get_program_name());
  int status = 0;
  fm1900_(&status);
  SYS__handle_kill();
  return status;
}

void hf4599_(const int* code, char* text, int length) {
  counted_spec message{};
  fm1930_(code, &message);
  cmsg compact{};
  compact.length = std::min(message.length, cmsg_max_length);
  std::memcpy(compact.text, message.text, static_cast<std::size_t>(std::max(compact.length, 0)));
  cmsg_ftn_convert_cmsg_to_char_(&compact, text, length);
}

// Codes of zero and above write nothing. The message is padded with blanks to cmsg_max_length, so
// each line written has the same width.
void poster_(const int* code) {
  if (*code >= 0 || LCOMON.quiet != 0) return;
  counted_spec message{};
  fm1930_(code, &message);
  const int length = std::clamp(message.length, 0, cmsg_max_length);
  std::string line(message.text, static_cast<std::size_t>(length));
  line.resize(cmsg_max_length, ' ');
  fortran_write_list(fortran_console_out, line);
}

}  // namespace norvu::inline convlib
