#pragma once

// Runs an action under an error handler and answers the code of the error it raised, or 0.
// The action must hold no owning object: a raise jumps over its frames.

#include <csetjmp>

#include "convlib/error/error.h"

using namespace norvu;

template <typename Action>
int raised_code(Action&& action) {
  static sigjmp_buf jump;
  ERROR_init_module_no_log_file();
  const int handler = ERROR_set_handler(ERROR_longjump_handler, &jump);
  if (sigsetjmp(jump, 1) == 0) {
    action();
    ERROR_cancel_handler(handler);
    return 0;
  }
  return ERROR_ask_failure_code();
}
