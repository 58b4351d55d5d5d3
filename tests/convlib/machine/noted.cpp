/*
 * Formats each note from the error module and keeps it in one vector shared by all collectors.
 * Constructing a collector empties that vector, so only one should be in use at a time.
 */
#include "noted.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "convlib/error/error.h"

using namespace norvu;

namespace {

std::vector<std::string> collected;

void collect(const char* /*file*/, int /*line*/, const char* format, va_list arguments) {
  // Formatting uses up an argument list, so the length is measured on a copy.
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  // The extra byte takes the terminator and is removed afterwards. A failed measurement counts as
  // length 0.
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.pop_back();
  collected.push_back(std::move(text));
}

}  // namespace

note_collector::note_collector() {
  ERROR_init_module_no_log_file();
  collected.clear();
  ERROR_set_note_handler(collect);
}

note_collector::~note_collector() {
  ERROR_cancel_note_handler();
}

const std::vector<std::string>& note_collector::notes() const {
  return collected;
}
