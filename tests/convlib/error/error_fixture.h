#pragma once

#include <gtest/gtest.h>

#include <csetjmp>
#include <functional>
#include <string>

#include "convlib/error/error.h"
#include "support/test_files.h"

namespace norvu::test {

/// The failure code of the error that `action` raises, caught by a handler; 0 when it returns.
/// What `action` owns when it raises is not released, as for every caller of the module.
inline int raised_code(const std::function<void()>& action) {
  static sigjmp_buf jump;
  const int handler = ERROR_set_handler(ERROR_longjump_handler, &jump);
  if (sigsetjmp(jump, 1) != 0) return ERROR_ask_failure_code();
  action();
  ERROR_cancel_handler(handler);
  return 0;
}

/// Runs `story` in a child process with a fresh error module whose log is `log` in a scratch
/// folder; the child's exit status and standard error are then checked with EXPECT_EXIT.
class ErrorModule : public ::testing::Test {
 protected:
  void start_with_log() {
    ERROR_set_system_log(log_path().c_str());
    ERROR_init_module();
  }
  std::string log_path() const { return folder.path("run.syslog"); }
  std::string log_text() const { return read_file(log_path()); }

  scratch_folder folder;
};

}  // namespace norvu::test
