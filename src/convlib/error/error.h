#pragma once

// The runtime library's error spine: the system log, notes and errors, the handler stack that
// turns a raised error into a jump, the caught signals, and the decoders that give error numbers
// their texts. Raising never returns: a handler jumps away (`ERROR_longjump`), or, when every
// handler returns, the run ends with status 1. A handler may jump over C++ frames, whose
// destructors then do not run, so a caller holds no owning object across a call that may raise.

#include <csetjmp>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace norvu::inline convlib {

/// A message table is a list of rows ended by a row with code 0.
struct error_message_row {
  std::int32_t code;
  const char* text;
};

/// Error codes of the module itself; a negative code −s is the operating system's signal s, and
/// module error numbers lie in the blocks that the modules register.
enum error_code : int {
  error_signal_interrupt = 2,
  error_illegal_instruction = 4,
  error_floating_point = 8,
  error_memory_access = 11,
  error_abort_signal = 22,
  error_internal_code = 65,
  error_user_abort_code = 66,
};

/// What the last error was; the handlers of one kind see it.
enum error_kind : int { error_kind_escape = 1, error_kind_error = 2 };

/// When the log file is kept at the end of the run.
enum error_log_status : int {
  error_log_closed = 0,
  error_log_keep = 1,
  error_log_keep_after_notes = 2,
  error_log_keep_after_errors = 3,
};

using error_handler = void (*)(int failure_code, void* value);
using error_decoder = const char* (*)(int code, const error_message_row* table);
/// True keeps the error out of the log.
using error_suppressor = bool (*)(int code);
using error_note_handler = void (*)(const char* file, int line, const char* format, va_list);
using error_signal_resetter = void (*)();
/// 0 when it dealt with the signal, so that the interrupted code goes on.
using error_signal_hook = int (*)(int signal);

// Set-up and the log.
void ERROR_init_module_no_log_file();
void ERROR_init_module();
void ERROR_exit_module();
/// The length taken, or 0 when a null, empty or over-long name is ignored.
int ERROR_set_system_log(const char* name);
const char* ERROR_ask_system_log();
std::FILE* ERROR_ask_system_log_stream();
int lprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int ERROR_vlprintf(const char* format, va_list arguments);
void ERROR_set_log_file_status(int status);
int ERROR_ask_log_file_status();
void ERROR_log_file_to_stdout();
/// Copies the last `n` bytes of the log to `stream`, and leaves the log where it was.
void ERROR_log_file_to_stream(long n, std::FILE* stream);
void ERROR_set_traceback(int flag);
int ERROR_ask_traceback();

// Raising and handling.
void ERROR_note(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void ERROR_vnote(const char* file, int line, const char* format, va_list arguments);
[[noreturn]] void ERROR_raise(const char* file, int line, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
[[noreturn]] void ERROR_vraise(const char* file, int line, int code, const char* format,
                               va_list arguments);
[[noreturn]] void ERROR_exception(const char* file, int line, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
[[noreturn]] void ERROR_vexception(const char* file, int line, int code, const char* format,
                                   va_list arguments);
[[noreturn]] void ERROR_escape(const char* file, int line, int code);
[[noreturn]] void ERROR_user_abort(const char* file, int line);
[[noreturn]] void ERROR_internal(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
[[noreturn]] void ERROR_vinternal(const char* file, int line, const char* format,
                                  va_list arguments);
[[noreturn]] void ERROR_collapse(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
[[noreturn]] void ERROR_vcollapse(const char* file, int line, const char* format,
                                  va_list arguments);
[[noreturn]] void ERROR_reraise();
void ERROR_acknowledge_handled();

/// The handler's number, from 1.
int ERROR_set_handler(error_handler handler, void* value);
int ERROR_set_escape_handler(error_handler handler, void* value);
/// Takes off that handler and every one set after it.
void ERROR_cancel_handler(int number);
[[noreturn]] void ERROR_longjump(sigjmp_buf* jump);
/// Handlers whose value is a `sigjmp_buf*`, set with `sigsetjmp`, to which they jump.
[[noreturn]] void ERROR__default_handler(int failure_code, void* jump);
[[noreturn]] void ERROR_longjump_handler(int failure_code, void* jump);

// Hooks.
void ERROR_set_error_suppressor(error_suppressor suppressor);
void ERROR_set_note_handler(error_note_handler handler);
void ERROR_cancel_note_handler();
void ERROR_set_signal_resetter(error_signal_resetter resetter);
void ERROR_set_signal_handler(error_signal_hook hook);
error_signal_hook ERROR_ask_signal_handler();
void ERROR_set_debug_handler(error_handler handler, void* value);
void ERROR_ask_debug_handler(error_handler* handler, void** value);

// Queries.
void ERROR_set_failure_code(int code);
int ERROR_ask_failure_code();
int ERROR_ask_signal_code();
int ERROR_ask_exception_type();
/// The message's length + 1; any out argument may be null.
int ERROR_ask_last_error(const char** file, int* line, const char** message);
void ERROR_ask_statistics(int* notes, int* errors, int* internal_errors);

/// The handler of every caught signal; `code` is the signal's own code.
void general_fault_handler(int signal, int code);

// Error numbers.

/// The most numbers that one module's block spans from its base; a module that registers more is
/// noted.
inline constexpr int error_block_size = 5000;

void ERROR_register_decoder_fn(int base, int count, error_decoder decoder,
                               const error_message_row* table);
const char* ERROR_decode(int code);
const char* ERROR_decode_in_table(int code, const error_message_row* table);
int ERROR_ask_base(int code);

/// Raises the internal error with errno and its text in front of the caller's text.
[[noreturn]] void ERROR__unix_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace norvu::inline convlib
