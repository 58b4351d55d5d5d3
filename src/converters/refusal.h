#pragma once

#include <stdexcept>
#include <string_view>

namespace norvu::inline converters {

/// Why a conversion cannot go on. It ends the program with this text and status 1.
class refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Refuses with the system's text for errno.
[[noreturn]] void refuse_system_error(std::string_view action, std::string_view name);

}  // namespace norvu::inline converters
