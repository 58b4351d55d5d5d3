/*
 * Words an operating system failure as a refusal, taking errno's text before the formatting can
 * change errno.
 */
#include "converters/refusal.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>

namespace norvu::inline converters {

void refuse_system_error(std::string_view action, std::string_view name) {
  const char* const reason = std::strerror(errno);
  throw refusal{fmt::format("cannot {} {}: {}", action, name, reason)};
}

}  // namespace norvu::inline converters
