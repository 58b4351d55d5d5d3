/*
 * Turns errors, exceptions, escapes, notes and collapses into log entries, counters and handler
 * calls. The raising entries fill a raise_request for raise_common, which decides whether to stay
 * quiet, records the last error, writes the log and then starts the handlers. Handlers run from
 * the top of the stack until one jumps out; if they all return, the process exits with status 1.
 * Notes go back to their caller, and a collapse bypasses the handlers. The pending and
 * acknowledged flags link a counted error to a later acknowledgement or reraise.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "convlib/error/error_state.h"
#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

namespace {

constexpr const char* handler_rule = "====================================================\n";

struct raise_request {
  error_kind kind;
  const char* file;
  int line;
  // Zero is replaced by error_internal_code in raise_common.
  int code;
  bool logged;
  const char* format;  ///< null for the fixed message of an escape or a user abort
};

// These codes ignore the suppressor, and they are logged even when they come through
// ERROR_exception. Negative codes include caught signals, which are raised as minus the signal
// number.
bool always_loud(int code) {
  return code < 0 || code == error_illegal_instruction || code == error_memory_access ||
         code == error_internal_code;
}

std::string last_characters(const char* file, std::size_t limit) {
  const std::string_view text = file ? file : "";
  // Keeps the end of a long path, where the file name is: of 300 characters the first 45 are
  // dropped when the limit is 255.
  return std::string(text.size() > limit ? text.substr(text.size() - limit) : text);
}

/// Takes the top handler off and runs it when it serves `kind`.
void run_one_handler(error_state& module, int kind) {
  // Copied and popped before the call, so an error raised inside the handler goes to the next one
  // down instead of back to itself. A reference would not survive the pop.
  const error_handler_entry entry = module.handlers.back();
  module.handlers.pop_back();
  // The count runs on across raises until ERROR_longjump clears it, so the 101st handler taken
  // without a jump collapses. Entries skipped by the kind test below count too.
  if (++module.handlers_run > error_max_handlers_run) {
    ERROR_collapse(__FILE__, __LINE__,
                   "Too many handlers run without an ERROR_longjump (error handling stuck in a "
                   "loop?)\n");
  }
  // An error runs handlers of both kinds, while an escape runs only escape handlers. An entry that
  // is passed over has already left the stack.
  if (entry.kind != error_kind_escape && kind != error_kind_error) return;
  const std::size_t height = module.handlers.size();
  entry.function(module.last.failure_code, entry.value);
  if (module.handlers.size() != height) {
    lprintf("*** WARNING: Current handler has left handlers set or cancelled too many.\n");
    ERROR__trace_to_log();
    // Handlers left behind by the callee are cut off here; ones it cancelled cannot be brought
    // back, so that case is only logged.
    if (module.handlers.size() > height) module.handlers.resize(height);
  }
}

[[noreturn]] void run_handlers(int kind) {
  error_state& module = error_module();
  // The debug handler sees errors, not escapes, and runs before the stack is touched. If it
  // returns, handling goes on as usual.
  if (kind == error_kind_error && module.hooks.debug_handler) {
    module.hooks.debug_handler(module.last.failure_code, module.hooks.debug_value);
  }
  while (!module.handlers.empty()) run_one_handler(module, kind);
  lprintf("Returned from last error handler\n");
  error_to_stderr(std::string(handler_rule) +
                  "Failed to handle error condition correctly - exiting\n" + handler_rule);
  error_exit_failed();
}

/// `arguments` may be null when the request has no format.
[[noreturn]] void raise_common(const raise_request& request, va_list* arguments) {
  error_state& module = error_module();
  // Taken first, because the suppressor and the logging below may change errno.
  const int saved_errno = errno;
  int code = request.code == 0 ? error_internal_code : request.code;
  bool quiet = !request.logged;
  module.pending = true;
  module.acknowledged = false;
  if (code == error_internal_code) ++module.internal_errors;

  const bool user_abort = code == error_user_abort_code;
  // Escapes and user aborts keep the quietness they were requested with, loud errors are forced
  // out, and the suppressor is asked only about the remaining codes that would be logged.
  if (request.kind == error_kind_escape || user_abort || always_loud(code)) {
    if (request.kind == error_kind_error && !user_abort) quiet = false;
  } else if (!quiet && module.hooks.suppressor && module.hooks.suppressor(code)) {
    quiet = true;
  }
  const bool counted = !quiet && request.kind == error_kind_error && !user_abort;
  if (counted) {
    ++module.errors;
    lprintf("errno=%d\n", saved_errno);
  } else {
    // Clearing pending makes a later ERROR_acknowledge_handled do nothing, so it cannot lower a
    // count that was never raised.
    module.pending = false;
  }

  // The sign has done its work in always_loud by now; handlers and queries see 11 for a code of
  // -11.
  module.last.failure_code = std::abs(code);
  module.last.file = last_characters(request.file, error_file_name_limit);
  module.last.line = request.line;
  module.last.kind = request.kind;
  module.last.message = request.format && arguments ? error_format(request.format, *arguments)
                        : user_abort                ? "user abort"
                                                    : "escape";
  // Written whatever quiet says, so an escape with code 0, which becomes the internal code, still
  // leaves an entry.
  if (code == error_internal_code) {
    error_write_entry("INTERNAL ERROR", request.file, request.line, module.last.message);
  } else if (!quiet) {
    error_write_entry(error_format_list("ERROR code %d", module.last.failure_code), request.file,
                      request.line, module.last.message);
  }
  if (!quiet && request.kind == error_kind_error && module.traceback) ERROR__trace_to_log();
  // No local string is alive at this point, so a handler may jump over this frame without leaking.
  run_handlers(request.kind);
}

[[noreturn]] void raise_fixed(const raise_request& request) {
  raise_common(request, nullptr);
}

}  // namespace

void ERROR_vnote(const char* file, int line, const char* format, va_list arguments) {
  error_state& module = error_module();
  if (module.hooks.note_handler) {
    // The hook gets its own copy because walking a va_list uses it up, and the log entry below
    // still needs the arguments.
    va_list copy;
    va_copy(copy, arguments);
    module.hooks.note_handler(file, line, format, copy);
    va_end(copy);
  }
  const std::string message = error_format(format, arguments);
  error_write_entry("NOTE::", file, line, message);
  ++module.notes;
  if (!module.traceback) return;
  // The counter already includes this note, so notes 1 to 100 get a traceback and later ones a
  // single line.
  if (module.notes <= error_notes_with_traceback) {
    ERROR__trace_to_log();
  } else {
    lprintf("  Traceback suppressed after 100 notes\n");
  }
}

void ERROR_note(const char* file, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ERROR_vnote(file, line, format, arguments);
  va_end(arguments);
}

void ERROR_vraise(const char* file, int line, int code, const char* format, va_list arguments) {
  if (code == error_user_abort_code) {
    ERROR_internal(file, line, "You must use ERROR_user_abort to generate a user abort");
  }
  va_list copy;
  // On platforms where va_list is an array type, a parameter of that type is really a pointer, so
  // its address would have the wrong type. A local copy gives raise_common a true va_list pointer.
  va_copy(copy, arguments);
  raise_common({error_kind_error, file, line, code, true, format}, &copy);
}

void ERROR_raise(const char* file, int line, int code, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ERROR_vraise(file, line, code, format, arguments);
}

// Codes that are not always loud go to the handlers without being logged or counted.
void ERROR_vexception(const char* file, int line, int code, const char* format, va_list arguments) {
  va_list copy;
  va_copy(copy, arguments);
  raise_common({error_kind_error, file, line, code, always_loud(code), format}, &copy);
}

void ERROR_exception(const char* file, int line, int code, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ERROR_vexception(file, line, code, format, arguments);
}

void ERROR_escape(const char* file, int line, int code) {
  raise_fixed({error_kind_escape, file, line, code, false, nullptr});
}

void ERROR_user_abort(const char* file, int line) {
  raise_fixed({error_kind_error, file, line, error_user_abort_code, false, nullptr});
}

void ERROR_vinternal(const char* file, int line, const char* format, va_list arguments) {
  va_list copy;
  va_copy(copy, arguments);
  raise_common({error_kind_error, file, line, error_internal_code, true, format}, &copy);
}

void ERROR_internal(const char* file, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ERROR_vinternal(file, line, format, arguments);
}

// Passes the recorded error on to the handlers still on the stack, without logging it again. An
// acknowledgement is withdrawn first, so the error count rises back by one.
void ERROR_reraise() {
  error_state& module = error_module();
  if (module.acknowledged) {
    module.acknowledged = false;
    module.pending = true;
    ++module.errors;
    lprintf(">>>> cancelling last error acknowledgement on ERROR_reraise\n");
  }
  run_handlers(module.last.kind);
}

void ERROR_acknowledge_handled() {
  error_state& module = error_module();
  if (!module.pending) return;
  if (module.acknowledged) {
    ERROR_internal(__FILE__, __LINE__, "You can not acknowledge the same error twice");
  }
  // pending stays set, which is how a second acknowledgement of the same error is recognised and
  // turned into an internal error.
  module.acknowledged = true;
  --module.errors;
  lprintf(">>>> last error successfully handled and acknowledged\n");
}

void ERROR_vcollapse(const char* file, int line, const char* format, va_list arguments) {
  error_state& module = error_module();
  ++module.collapse_level;
  // A second entry means reporting the first collapse failed, so output moves to stderr. A third
  // leaves through _Exit, which runs no exit functions and so cannot come back here.
  if (module.collapse_level == 2) {
    module.log = stderr;
    std::fputs("ERROR: recursive call to ERROR_vcollapse\nERROR: sending output to stderr\n",
               stderr);
  } else if (module.collapse_level >= 3) {
    std::_Exit(1);
  }
  ++module.errors;
  error_write_entry("COLLAPSE::", file, line, error_format(format, arguments));
  ERROR__trace_to_log();
  error_to_stderr("====================\nFatal error detected\n====================\n");
  std::exit(1);
}

void ERROR_collapse(const char* file, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ERROR_vcollapse(file, line, format, arguments);
}

void ERROR__unix_error(const char* format, ...) {
  // Read before anything else, since later library calls may overwrite it.
  const int number = errno;
  const char* system_text = std::strerror(number);
  // Static: raising jumps over this frame, so nothing here may own memory.
  static std::string text;
  text = system_text ? error_format_list("UNIX ERROR: errno %d: %s", number, system_text)
                     : error_format_list("UNIX ERROR: errno %d", number);
  va_list arguments;
  va_start(arguments, format);
  text += error_format(format, arguments);
  va_end(arguments);
  // Passed through "%s" so that percent signs in the finished text are not taken as conversions.
  ERROR_internal(__FILE__, __LINE__, "%s", text.c_str());
}

}  // namespace norvu::inline convlib
