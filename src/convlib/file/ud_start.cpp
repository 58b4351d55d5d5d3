#include <cstring>

#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

constexpr const char* default_utility_directory = "/usr/bls/bin";

/// The record that query 12 answers: a length and up to 16 characters.
struct user_name_record {
  std::int32_t length;
  char text[16];
};

void library_directory(const char* variable, int which, ud_directory entry) {
  if (std::optional<std::string> value = cfi_variable(variable)) {
    if (udSetDef(which, *value) >= 0) return;
  }
  ud_dir(entry) = ud_dir(ud_directory::default_dir);
}

}  // namespace

int udInit() {
  ud_settings& settings = ud_state();
  for (std::string& entry : settings.directories) entry.clear();

  if (std::optional<std::string> cwd = cfi_variable("cwd")) {
    if (udSetDef(1, *cwd) < 0) return cfi::cannot_set_directory;
  } else {
    const std::optional<std::string> here = platform::current_directory();
    if (!here) return udSysErr(-1);
    if (udSetDef(1, *here) < 0) return cfi::cannot_set_directory;
  }
  library_directory("KVTR_LIB1", 2, ud_directory::library1);
  library_directory("KVTR_LIB2", 3, ud_directory::library2);
  ud_dir(ud_directory::utility) = cfi_variable("KVTR_UTIL").value_or(default_utility_directory);
  ud_dir(ud_directory::printer) = cfi_variable("KVTR_PRINTER").value_or("");
  return 0;
}

void udInit2() {
  ud_user_name();
}

int udTerm() {
  return 0;
}

int udDebug(int*) {
  return 0;
}

int udSetup(int, int) {
  return cfi::bad_parameter;
}

int udQuery(int code, void* out) {
  switch (code) {
    case 11: *static_cast<std::int32_t*>(out) = 0; return 0;
    case 14: *static_cast<std::int32_t*>(out) = 253; return 0;
    case 21: *static_cast<std::int32_t*>(out) = 103; return 0;
    case 12: {
      user_name_record record{};
      counted_store(record, ud_user_name());
      std::memcpy(out, &record, sizeof record);
      return 0;
    }
    default: return cfi::invalid_request;
  }
}

}  // namespace norvu::inline convlib
