#pragma once

// Bringing up the runtime library: every module's initialiser, once and in a fixed order, the
// command line and the system log, by one call from a main program.

#include "convlib/error/compact_message.h"

namespace norvu::inline convlib {

inline constexpr int sys_error_base = 1040000;

/// The modules without the command line, the log and the file interface.
void SYS_init_basics();
/// For programs with their own main; the file interface's status.
int SYS_init_cmain(int argc, char** argv);
/// Without floating-point set-up, environment file, text module and log.
int SYS_init_trusk(int argc, char** argv);
void SYS_create_trusk_syslog(const char* directory);

/// The system's text for code − 1040000.
const char* SYS_decode_error(int code);
void SYS__create_logfile(const char* program_name);
/// The log "<directory>/<program><hex time>.syslog", in the temporary directory when null.
void SYS__open_logfile(const char* directory, const char* program_name);
/// Ends the run with status 0 for signal 15; 1 (not handled) for any other.
int SYS__signal_handler(int signal);
void SYS__handle_kill();

extern "C" {
/// The converters' start-up: the file interface's status, 0 when already done.
int sys_ftn_init_main_();
void sys_ftn_set_temp_directory_(const cmsg* variable);
void hf4599_(const int* code, char* text, int length);
void poster_(const int* code);
}

/// The quiet word of the converters' shared data: `poster_` writes nothing while it is not 0.
struct lcomon_area {
  int quiet = 0;
};
extern "C" lcomon_area LCOMON;

}  // namespace norvu::inline convlib
