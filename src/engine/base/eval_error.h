#pragma once

#include "engine/base/message.h"

/// The one exception of evaluation. The evaluator's guards catch it and make it an error value.
struct eval_error {
  message code = message::unknown_error;
  int extra = 0;

  bool operator==(const eval_error&) const = default;
};

/// Abandons the innermost guarded evaluation, whose result becomes this error.
[[noreturn]] void func_raise(message code, int extra = 0);
