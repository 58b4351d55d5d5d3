#include "convlib/file/runtime_links.h"

#include "convlib/platform/posix_shims.h"

std::optional<std::string> cfi_variable(const char* name) {
  return platform::environment(name);
}

void cfi_note(const char* source, const std::string& text) {
  std::fprintf(cfi_log_stream(), "NOTE (%s): %s\n", source, text.c_str());
}

FILE* cfi_log_stream() {
  return stderr;
}

std::optional<std::string> cfi_decode(int) {
  return std::nullopt;
}

void cfi_register_messages() {}
