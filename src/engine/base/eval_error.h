#pragma once

#include "engine/base/message.h"

namespace norvu::inline engine {

/// The one exception of evaluation. The evaluator's guards catch it and make it an error value.
struct eval_error {
  message code = message::unknown_error;
  /// The name in the row of the @function that raised it, or null.
  const char* function = nullptr;

  bool operator==(const eval_error&) const = default;
};

/// The name of the @function being called; null outside a call. The evaluator sets it.
extern const char* eval_function_name;

// Both abandon the innermost guarded evaluation, whose result becomes the error.

/// Blames the @function being called.
[[noreturn]] void func_raise(message code);
[[noreturn]] void eval_raise_error(message code, const char* function = nullptr);

}  // namespace norvu::inline engine
