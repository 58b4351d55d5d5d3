#include "noted.h"

#include <cstdarg>
#include <cstdio>

#include "convlib/error/error.h"

namespace {

std::vector<std::string> collected;

void collect(const char* /*file*/, int /*line*/, const char* format, va_list arguments) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, arguments);
  collected.emplace_back(text);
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
