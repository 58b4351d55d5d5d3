#pragma once

// The error module's process-wide state, shared by its source files.

#include <cstdio>
#include <string>
#include <vector>

#include "convlib/error/error.h"

namespace norvu::inline convlib {

enum class error_module_state { not_started, without_log, with_log };

struct error_handler_entry {
  error_handler function;
  error_kind kind;
  void* value;
};

struct error_registration {
  int base;
  int count;
  error_decoder decoder;
  const error_message_row* table;
};

struct error_last_error {
  int failure_code = 0;
  int signal_code = 0;
  int kind = 0;
  std::string file;
  int line = -1;
  std::string message;
};

struct error_hooks {
  error_suppressor suppressor = nullptr;
  error_note_handler note_handler = nullptr;
  error_signal_resetter signal_resetter = nullptr;
  error_signal_hook signal_handler = nullptr;
  error_handler debug_handler = nullptr;
  void* debug_value = nullptr;
};

struct error_state {
  error_module_state state = error_module_state::not_started;

  std::string log_name;
  std::FILE* log = nullptr;
  int log_status = error_log_closed;
  bool log_status_set = false;
  int rewinds = 0;
  bool writing_header = false;

  int errors = 0;
  int notes = 0;
  int internal_errors = 0;

  error_last_error last;
  bool pending = false;
  bool acknowledged = false;

  std::vector<error_handler_entry> handlers;
  int handlers_run = 0;

  error_hooks hooks;
  bool traceback = false;
  int collapse_level = 0;
  int traceback_level = 0;
  bool exit_registered = false;

  std::vector<error_registration> decoders;
};

inline constexpr std::size_t error_max_handlers = 1024;
inline constexpr int error_max_handlers_run = 100;
inline constexpr int error_notes_with_traceback = 100;
inline constexpr std::size_t error_message_limit = 4095;
inline constexpr std::size_t error_file_name_limit = 255;

error_state& error_module();

/// `format` applied to `arguments`, cut at the message limit.
std::string error_format(const char* format, va_list arguments);
std::string error_format_list(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Writes to standard error at once.
void error_to_stderr(const std::string& text);

/// "*** head in line n of file" and "+++ message".
void error_write_entry(const std::string& head, const char* file, int line,
                       const std::string& message);
void ERROR__trace_to_log();

/// Catches signals 2, 4, 15, 11 and 22 with `general_fault_handler`.
void error_install_signal_table();

/// The end-of-run processing, then status 1.
[[noreturn]] void error_exit_failed();

/// Starts the log stream on standard error when there is none yet.
std::FILE* error_log_stream(const char* warning);

}  // namespace norvu::inline convlib
