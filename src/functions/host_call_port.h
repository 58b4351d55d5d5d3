#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/port.h"
#include "engine/formula/eval_value.h"

namespace norvu::inline functions {

/// Who serves an external function.
struct ext_function_binding {
  static constexpr int no_channel = -1;

  /// The host's own number for the function; 0 when it is not installed.
  std::uint32_t handler = 0;
  /// Chosen by the host, and handed back to it with every call.
  std::uint32_t host_word = 0;
  int channel = no_channel;
};

struct host_answer {
  /// A number, a string, a range or a cell reference; nothing when the call failed.
  std::optional<eval_value> value;
  std::string error_text;
};

/// What external functions ask of the host channel. Without one, every call fails.
class host_call_port : public port<host_call_port> {
 public:
  /// Waits for the host's answer. Requests that arrive meanwhile may evaluate other formulas.
  virtual host_answer call_ext_function(std::string_view /*name*/, ext_function_binding,
                                        eval_args) {
    return {};
  }
};

}  // namespace norvu::inline functions
