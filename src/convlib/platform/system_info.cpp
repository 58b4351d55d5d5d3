/*
 * Machine and user facts are read from the system at each call, with nothing kept between calls.
 * Sizes are brought into 32-bit range, and a failed query gives a usable default: a 4096-byte
 * page, zero memory figures or an empty name.
 */
#include "convlib/platform/system_info.h"

#include <pwd.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace norvu::inline convlib {

namespace {

// Compares in 64 bits before narrowing: 8 GiB becomes 2147483647 instead of wrapping.
std::int32_t clamped(unsigned long long bytes) {
  constexpr unsigned long long most = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::min(bytes, most));
}

}  // namespace

std::int32_t platform_page_size() {
  const long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::int32_t>(size) : 4096;
}

platform_memory platform_ask_memory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return {};
  // The counts are in multiples of this unit; zero is read as single bytes.
  const unsigned long long unit = info.mem_unit == 0 ? 1 : info.mem_unit;
  return {clamped(info.totalram * unit), clamped(info.totalswap * unit),
          clamped(info.freeswap * unit)};
}

std::string platform_user_name() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  // Doubles the buffer until the record fits.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  return found != nullptr && found->pw_name != nullptr ? found->pw_name : "";
}

}  // namespace norvu::inline convlib
