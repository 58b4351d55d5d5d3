/*
 * Opens, writes, rewinds and closes the run's log, whose stream, name, status and counters are in
 * the shared error_state. Messages pass through ERROR_vlprintf, which flushes each one and checks
 * for a failed write: during the header that ends the run, later it rewinds the file.
 * ERROR_exit_module decides from the status and the counters whether the file stays. A name must
 * be set before ERROR_init_module to be the one that is opened.
 */
#include <string_view>

#include "convlib/error/error_state.h"
#include "convlib/platform/process_services.h"
#include "convlib/platform/system_info.h"
#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

namespace {

constexpr const char* default_log_name = "system_log";
constexpr long rewind_position = 1536;
constexpr std::size_t max_log_name = 255;
constexpr std::size_t log_copy_piece = 1024;

const std::string rule = "\n" + std::string(80, '_') + "\n\n";
const std::string stars = std::string(53, '*') + "\n";
constexpr const char* header_rule = "====================================================\n";

std::string plural(int count) {
  return count == 1 ? "" : "s";
}

// The log is given up before the report is written. _Exit then leaves without running exit
// handlers or static destructors.
[[noreturn]] void header_write_failed(error_state& module) {
  std::fclose(module.log);
  module.log = nullptr;
  module.log_status = error_log_closed;
  error_to_stderr(error_format_list(
      "%sError writing the header information to the log file\n\"%s\" even though the file "
      "could be\nopened. This could be because there is no disk space\navailable. Startup "
      "aborted.\n%s",
      header_rule, module.log_name.c_str(), header_rule));
  std::_Exit(1);
}

int rewind_after_failure(error_state& module, int written) {
  // The stream's error flag stays set until it is cleared, and would make every later message look
  // like a failed write.
  std::clearerr(module.log);
  ++module.rewinds;
  // What lies before this position, beginning with the header, is kept; the text after it is
  // overwritten from here on.
  std::fseek(module.log, rewind_position, SEEK_SET);
  // Written directly, since going through lprintf could fail again and come back into this
  // function.
  std::fprintf(module.log, "\n%s%s** Log file rewound on error (disk full?) %d time%s **\n%s%s",
               stars.c_str(), stars.c_str(), module.rewinds, plural(module.rewinds).c_str(),
               stars.c_str(), stars.c_str());
  std::fflush(module.log);
  std::clearerr(module.log);
  return written;
}

void write_header(error_state& module) {
  // While this is set, a failed write ends the run instead of rewinding to a position that the
  // header may not have reached.
  module.writing_header = true;
  const platform_system_names names = platform_uname();
  lprintf("*** system log created by %s on %s\n", platform_user_name().c_str(),
          platform_asctime().c_str());
  lprintf("Node Name    :- %s\n", names.node.c_str());
  lprintf("Machine type :- %s\n", names.machine.c_str());
  lprintf("OS           :- %s %s %s\n", names.system.c_str(), names.release.c_str(),
          names.version.c_str());
  lprintf("error was compiled without CHECKING_COMPILE\n");
  module.writing_header = false;
}

[[noreturn]] void log_unavailable(const std::string& text) {
  error_to_stderr(text);
  std::exit(1);
}

/// Tries the name, then, after removing what stands in the way, again, then the default name.
std::FILE* open_log(error_state& module) {
  if (std::FILE* log = platform_open_private_file(module.log_name.c_str())) return log;
  const char* name = module.log_name.c_str();
  error_to_stderr(rule + error_format_list("Failed to open the log file \"%s\".\n", name) +
                  "This could be because the file name is invalid, the directory\n"
                  "does not exist or the access rights on the directory\n"
                  "will not allow files to be created by you or the file already\n"
                  "exists and is not owned by you.\n" +
                  rule);
  // The default name is tried only when the removal works and the second opening fails. When the
  // removal fails, the error raised below does not return.
  if (!platform_remove_file(name)) {
    error_to_stderr(
        rule +
        error_format_list("Tried to delete the existing log file \"%s\", but failed.\n", name) +
        rule);
    ERROR__unix_error("Trying to remove %s\n", name);
  }
  if (std::FILE* log = platform_open_private_file(name)) return log;
  error_to_stderr(error_format_list("Deleted the existing system log file (\"%s\")\n", name) +
                  "but still failed to recreate it\n" + rule);
  // The default name has just failed, so there is nothing else to try.
  if (module.log_name == default_log_name) std::exit(1);
  // The pointer in name refers to the string replaced here, so it must not be used after this
  // line.
  module.log_name = default_log_name;
  if (std::FILE* log = platform_open_private_file(default_log_name)) return log;
  log_unavailable(
      rule + "Tried to open the default named system log instead,\n" +
      error_format_list("but failed (default log file was \"%s\").\n", default_log_name) +
      "This is probably because the access rights on the current directory\n"
      "will not allow files to be created by you.\n" +
      rule);
}

// With one note and no errors, the log stays under error_log_keep_after_notes but not under
// error_log_keep_after_errors. A status outside the listed ones keeps nothing.
bool log_is_kept(const error_state& module) {
  switch (module.log_status) {
    case error_log_keep: return true;
    case error_log_keep_after_notes: return module.notes + module.errors > 0;
    case error_log_keep_after_errors: return module.errors > 0;
    default: return false;
  }
}

void announce_kept_log(const error_state& module) {
  constexpr const char* line = "==================================================\n";
  error_to_stderr(error_format_list(
      "%sThere were %d note%s and %d error%s during this run\nPlease see log file in %s\n%s", line,
      module.notes, plural(module.notes).c_str(), module.errors, plural(module.errors).c_str(),
      module.log_name.c_str(), line));
}

}  // namespace

// Storing stderr as the stream makes the warning appear once only. Elsewhere a log equal to stderr
// therefore means that there is no log file, and it is neither closed nor rewound.
std::FILE* error_log_stream(const char* warning) {
  error_state& module = error_module();
  if (!module.log) {
    std::fputs(warning, stderr);
    module.log = stderr;
  }
  return module.log;
}

int ERROR_vlprintf(const char* format, va_list arguments) {
  error_state& module = error_module();
  std::FILE* log =
      error_log_stream("*** ERROR system never initialised, sending output to stderr ***\n");
  const int written = std::vfprintf(log, format, arguments);
  // Flushing brings a full disk to light now, so that the check below sees it, and leaves the
  // message in the file if the run ends abruptly.
  std::fflush(log);
  if (!std::ferror(log) || log == stderr) return written;
  if (module.writing_header) header_write_failed(module);
  return rewind_after_failure(module, written);
}

int lprintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = ERROR_vlprintf(format, arguments);
  va_end(arguments);
  return written;
}

void ERROR_init_module() {
  error_state& module = error_module();
  // A second call changes nothing until ERROR_exit_module has reset the state.
  if (module.state == error_module_state::with_log) return;
  ERROR_init_module_no_log_file();
  if (module.log_name.empty()) module.log_name = default_log_name;
  std::FILE* log = open_log(module);
  // An earlier stream is closed only once the new one is open.
  if (module.log && module.log != stderr) std::fclose(module.log);
  module.log = log;
  // This replaces any status set earlier, so a program that wants another one sets it after this
  // call.
  module.log_status = error_log_keep;
  write_header(module);
  ERROR_trace_set_output(module.log);
  module.state = error_module_state::with_log;
}

void ERROR_exit_module() {
  error_state& module = error_module();
  if (module.state == error_module_state::not_started) return;
  const bool had_log = module.log_status != error_log_closed && module.log && module.log != stderr;
  if (had_log) {
    // Decided before the next line, because log_is_kept reads the status that is about to be
    // closed.
    const bool kept = log_is_kept(module);
    module.log_status = error_log_closed;
    if (kept) {
      std::fprintf(module.log, "@@@ End of session %s\n", platform_asctime().c_str());
      std::fclose(module.log);
      // The announcement is made only when a status was set explicitly and there was something to
      // report.
      if (module.log_status_set && module.notes + module.errors > 0) announce_kept_log(module);
    } else {
      std::fclose(module.log);
      platform_remove_file(module.log_name.c_str());
    }
  }
  module.log = nullptr;
  // The traceback must not keep a stream that has just been closed.
  ERROR_trace_set_output(nullptr);
  module.state = error_module_state::not_started;
}

int ERROR_set_system_log(const char* name) {
  if (!name || !*name) return 0;
  const std::string_view text = name;
  // A name of 254 characters is taken, and one of 255 is ignored, which leaves the former name in
  // place.
  if (text.size() >= max_log_name) return 0;
  error_module().log_name = text;
  return static_cast<int>(text.size());
}

const char* ERROR_ask_system_log() {
  const std::string& name = error_module().log_name;
  return name.empty() ? default_log_name : name.c_str();
}

std::FILE* ERROR_ask_system_log_stream() {
  return error_module().log;
}

void ERROR_set_log_file_status(int status) {
  error_module().log_status = status;
  error_module().log_status_set = true;
}

int ERROR_ask_log_file_status() {
  return error_module().log_status;
}

void ERROR_log_file_to_stdout() {
  ERROR_log_file_to_stream(4000, stdout);
}

void ERROR_log_file_to_stream(long n, std::FILE* stream) {
  std::FILE* log = error_module().log;
  if (!log || log == stderr || !stream) return;
  std::fflush(log);
  const long position = std::ftell(log);
  std::fseek(log, 0, SEEK_END);
  const long end = std::ftell(log);
  // With n = 4000, a log of 10000 bytes is copied from 6000 and one of 3000 from its start. The
  // copy may begin in the middle of a line.
  std::fseek(log, end > n ? end - n : 0, SEEK_SET);
  std::string piece(log_copy_piece, '\0');
  // Each turn takes at most 1023 characters, so a longer line is copied in several pieces.
  while (std::fgets(piece.data(), static_cast<int>(piece.size()), log)) {
    std::fputs(piece.c_str(), stream);
  }
  // An error left over from reading would look like a failed write to ERROR_vlprintf. The seek
  // after it lets the next message go on where the log stood.
  std::clearerr(log);
  std::fseek(log, position, SEEK_SET);
}

void ERROR_set_traceback(int flag) {
  error_module().traceback = flag != 0;
}
int ERROR_ask_traceback() {
  return error_module().traceback ? 1 : 0;
}

}  // namespace norvu::inline convlib
