/*
 * Composes error lines and routes them. In `error_report` an active capture takes just the code, a
 * fatal error ends the program, and other reports go through `deliver` to the connected
 * report_port or standard error. The capture and the previous level are shared by the whole
 * program, so the outcome of a report depends on what came before it.
 */
#include "engine/base/report.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/base/report_port.h"

namespace norvu::inline engine {

namespace {

constexpr std::size_t max_line_length = 511;
constexpr int fatal_exit_status = -1;
constexpr const char* rescue_file = "NORV.SAVE";

std::optional<message>* capture_record = nullptr;
std::optional<report_level> previous_level;

bool has(report_flags flags, report_flags wanted) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(wanted)) != 0;
}

void print_line(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

[[noreturn]] void end_program(sheet_id sheet, const std::string& line) {
  // The rescue save may itself meet a fatal error.
  static bool rescue_tried = false;
  // The flag is set before the save begins, so a fatal error inside it skips the save and exits.
  if (!std::exchange(rescue_tried, true)) report_port::get().rescue_save(sheet, rescue_file);
  print_line(line);
  std::exit(fatal_exit_status);
}

void deliver(sheet_id sheet, report_flags flags, const std::string& line) {
  report_port& window = report_port::get();
  // The flags are replaced, not extended: the line then goes to standard error alone.
  if (!window.can_show(sheet)) flags = report_flags::standard_error;
  if (has(flags, report_flags::message_line)) window.show_on_message_line(sheet, line);
  if (has(flags, report_flags::dialog)) window.show_in_dialog(sheet, line);
  if (has(flags, report_flags::standard_error)) print_line(line);
}

}  // namespace

std::string error_line(std::string_view prefix, message code, std::string_view suffix) {
  std::string line = "ERROR: ";
  if (!prefix.empty()) line.append(prefix).append(" - ");
  line.append(message_text(code)).append(" ").append(suffix);
  if (line.size() > max_line_length) line.resize(max_line_length);
  return line;
}

void error_report(sheet_id sheet, report_level level, report_flags flags, std::string_view prefix,
                  message code, std::string_view suffix) {
  // A lost display cannot wait for the request to end.
  if (capture_record && level != report_level::fatal) {
    *capture_record = code;
    return;
  }
  const std::string line = error_line(prefix, code, suffix);
  if (level == report_level::fatal) end_program(sheet, line);

  // Levels are compared, not texts: a second notice_once in a row is dropped even if its message
  // differs. Another level in between, even a silent one, lets the next through.
  const bool repeated = level == report_level::notice_once && previous_level == level;
  if (level != report_level::silent && !repeated) deliver(sheet, flags, line);
  previous_level = level;
}

error_capture::error_capture() : recording_{capture_record, &reported_} {}

void exit_when_out_of_memory() {
  // Composed now, because nothing can be allocated when it is needed.
  static const std::string line = error_line("NVmalloc", message::out_of_memory);
  std::set_new_handler([] {
    print_line(line);
    // _Exit skips destructors and exit handlers, which might allocate, and need not flush the
    // streams, so they are flushed first.
    std::fflush(nullptr);
    std::_Exit(fatal_exit_status);
  });
}

}  // namespace norvu::inline engine
