#pragma once

// What the operating system tells about the machine and the user.

#include <cstdint>
#include <string>

namespace norvu::inline convlib {

/// Memory figures in bytes, each clamped to 2^31 − 1 so that 32-bit callers can hold them.
struct platform_memory {
  std::int32_t physical_total;
  std::int32_t swap_total;
  std::int32_t swap_available;
};

std::int32_t platform_page_size();

/// The unit in which address space is handed out; fixed, whatever the page size.
inline constexpr std::int32_t platform_allocation_granularity = 65536;

platform_memory platform_ask_memory();

/// The name of the process's real user, or empty when the system cannot name it.
std::string platform_user_name();

}  // namespace norvu::inline convlib
