/*
 * Keeps the error module's single shared state and the calls that set it up, manage its handlers
 * and answer questions about the last error. Handlers form a stack: setting one pushes it and
 * returns its position, and the raising code pops from the same end. ERROR_init_module_no_log_file
 * has to run before the first handler is set, because push_handler collapses while the state is
 * still not_started. The formatting and entry-writing helpers here also serve the raising code.
 */
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "convlib/error/error_state.h"
#include "convlib/platform/process_services.h"
#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

// Built on the first call, so it can be used from other static initialisers whatever order they
// run in.
error_state& error_module() {
  static error_state state;
  return state;
}

// A null format gives an empty string without touching the arguments. Otherwise the arguments are
// consumed, so a caller that needs them again must pass a va_copy.
std::string error_format(const char* format, va_list arguments) {
  if (!format) return {};
  std::string text(error_message_limit + 1, '\0');
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  // vsnprintf returns the length the full text would have had, so a 5000-character message is
  // clamped to the 4095 that were stored. A negative result means failure and gives an empty
  // string.
  text.resize(length < 0
                  ? 0
                  : std::min<std::size_t>(static_cast<std::size_t>(length), error_message_limit));
  return text;
}

std::string error_format_list(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = error_format(format, arguments);
  va_end(arguments);
  return text;
}

// Flushing stdout first keeps earlier ordinary output ahead of the error text when both go to the
// same place.
void error_to_stderr(const std::string& text) {
  std::fflush(stdout);
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

void error_write_entry(const std::string& head, const char* file, int line,
                       const std::string& message) {
  std::string_view shown = message;
  // The entry format adds its own newline, so one trailing newline is dropped. The shortened view
  // no longer ends at the terminator, hence the explicit length in the print below.
  if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
  lprintf("*** %s in line %d of %s\n", head.c_str(), line, file ? file : "");
  lprintf("+++ %.*s\n", static_cast<int>(shown.size()), shown.data());
}

void ERROR__trace_to_log() {
  error_state& module = error_module();
  std::FILE* log =
      error_log_stream("*** ERROR system log never initialised, sending output to stderr ***\n");
  // Counts nested entries. If the traceback itself fails and comes back here, the level is 2 and a
  // single line is written instead of starting another walk.
  ++module.traceback_level;
  if (module.traceback_level == 1) {
    ERROR_trace_back(log);
    std::fflush(log);
  } else {
    lprintf("**** Recursive call to trace back - level %d ****\n", module.traceback_level);
  }
  --module.traceback_level;
}

void error_exit_failed() {
  ERROR_exit_module();
  std::exit(1);
}

void ERROR_init_module_no_log_file() {
  error_state& module = error_module();
  if (module.state != error_module_state::not_started) return;
  module.last = {};
  error_install_signal_table();
  module.errors = module.notes = module.internal_errors = 0;
  module.handlers.clear();
  module.handlers_run = 0;
  module.pending = module.acknowledged = false;
  if (const char* traceback = platform_getenv("TRACEBACK")) {
    const std::string_view flag = traceback;
    // Exactly these spellings count; "On" or an unset variable leaves the flag as it was.
    if (flag == "ON" || flag == "on") module.traceback = true;
    if (flag == "OFF" || flag == "off") module.traceback = false;
  }
  ERROR_trace_set_output(stderr);
  // The state was constructed before this registration, and exit work runs in reverse order, so
  // ERROR_exit_module still finds the state alive.
  if (!module.exit_registered) {
    std::atexit(ERROR_exit_module);
    module.exit_registered = true;
  }
  module.state = error_module_state::without_log;
}

namespace {

int push_handler(error_kind kind, error_handler function, void* value, const char* before_start) {
  error_state& module = error_module();
  if (module.state == error_module_state::not_started) {
    ERROR_collapse(__FILE__, __LINE__, "%s", before_start);
  }
  if (module.handlers.size() >= error_max_handlers) {
    // With 1024 entries set, an error handler's failure is raised through the existing handlers,
    // while an escape handler's failure ends the process.
    if (kind == error_kind_error) {
      ERROR_internal(__FILE__, __LINE__, "trying to set too many error handlers");
    }
    ERROR_collapse(__FILE__, __LINE__, "trying to set too many error handlers");
  }
  module.handlers.push_back({function, kind, value});
  // Numbers start at 1 and equal the stack height after the push.
  return static_cast<int>(module.handlers.size());
}

}  // namespace

int ERROR_set_handler(error_handler handler, void* value) {
  return push_handler(error_kind_error, handler, value,
                      "attempt to set error handler before initialising ERROR module");
}

int ERROR_set_escape_handler(error_handler handler, void* value) {
  return push_handler(error_kind_escape, handler, value,
                      "attempt to set exception handler before initialising ERROR module");
}

// Cancels the numbered handler and those above it: with five set, cancelling 3 leaves two. A
// number out of range only produces a note.
void ERROR_cancel_handler(int number) {
  error_state& module = error_module();
  const int top = static_cast<int>(module.handlers.size());
  if (number < 1 || number > top) {
    ERROR_note(__FILE__, __LINE__, "attempt to cancel bad handler %d, should be between 1 and %d",
               number, top);
    return;
  }
  module.handlers.resize(static_cast<std::size_t>(number - 1));
}

void ERROR_longjump(sigjmp_buf* jump) {
  // A jump is what counts as recovery, so the limit on handlers run without one starts again from
  // zero.
  error_module().handlers_run = 0;
  siglongjmp(*jump, 1);
}

void ERROR__default_handler(int, void* jump) {
  ERROR_longjump(static_cast<sigjmp_buf*>(jump));
}
void ERROR_longjump_handler(int, void* jump) {
  ERROR_longjump(static_cast<sigjmp_buf*>(jump));
}

// Unlike handlers, hooks may be set before initialisation, which does not clear them.
void ERROR_set_error_suppressor(error_suppressor suppressor) {
  error_module().hooks.suppressor = suppressor;
}
void ERROR_set_note_handler(error_note_handler handler) {
  error_module().hooks.note_handler = handler;
}
void ERROR_cancel_note_handler() {
  error_module().hooks.note_handler = nullptr;
}
void ERROR_set_signal_resetter(error_signal_resetter resetter) {
  error_module().hooks.signal_resetter = resetter;
}
void ERROR_set_signal_handler(error_signal_hook hook) {
  error_module().hooks.signal_handler = hook;
}
error_signal_hook ERROR_ask_signal_handler() {
  return error_module().hooks.signal_handler;
}
void ERROR_set_debug_handler(error_handler handler, void* value) {
  error_module().hooks.debug_handler = handler;
  error_module().hooks.debug_value = value;
}
void ERROR_ask_debug_handler(error_handler* handler, void** value) {
  if (handler) *handler = error_module().hooks.debug_handler;
  if (value) *value = error_module().hooks.debug_value;
}

// Handlers receive this value when they are called, so a handler that changes it and returns
// changes what the next one sees.
void ERROR_set_failure_code(int code) {
  error_module().last.failure_code = code;
}
int ERROR_ask_failure_code() {
  return error_module().last.failure_code;
}
int ERROR_ask_signal_code() {
  return error_module().last.signal_code;
}
int ERROR_ask_exception_type() {
  return error_module().last.kind;
}

// The pointers refer to the module's own strings and last until the next raise replaces them. The
// result counts the terminator, so "escape" gives 7; null outputs are skipped.
int ERROR_ask_last_error(const char** file, int* line, const char** message) {
  const error_last_error& last = error_module().last;
  if (file) *file = last.file.c_str();
  if (line) *line = last.line;
  if (message) *message = last.message.c_str();
  return static_cast<int>(last.message.size()) + 1;
}

void ERROR_ask_statistics(int* notes, int* errors, int* internal_errors) {
  const error_state& module = error_module();
  if (notes) *notes = module.notes;
  if (errors) *errors = module.errors;
  if (internal_errors) *internal_errors = module.internal_errors;
}

}  // namespace norvu::inline convlib
