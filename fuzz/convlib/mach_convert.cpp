// Converts outside bytes between any two machine formats, as a file of another machine
// would be. The first byte picks the source entry, the second the target, the third the kind of
// item; the rest are the items.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "convlib/error/error.h"
#include "convlib/machine/machine.h"

using namespace norvu;

namespace {

std::int32_t convert(int kind, std::vector<unsigned char>& items) {
  const auto n = static_cast<std::int32_t>(items.size());
  switch (kind % 5) {
    case 0: return MACH_convert_chars(n, reinterpret_cast<char*>(items.data()));
    case 1: return MACH_convert_shorts(n / 2, items.data());
    case 2: return MACH_convert_ints(n / 4, items.data());
    case 3: return MACH_convert_floats(n / 4, items.data());
    default: return MACH_convert_doubles(n / 8, items.data());
  }
}

constexpr std::int32_t item_sizes[] = {1, 2, 4, 4, 8};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static const bool ready = [] {
    ERROR_init_module_no_log_file();
    MACH_init_module();
    return true;
  }();
  (void)ready;
  const int from = data[0] % mach_format_count;
  const int to = data[1] % mach_format_count;
  const int kind = data[2] % 5;
  std::vector<unsigned char> items(data + 3, data + size);
  const std::vector<unsigned char> original = items;

  MACH_set_conversion(MACH_ask_machine(from), MACH_ask_machine(to));
  const std::int32_t covered = convert(kind, items);
  const auto whole = static_cast<std::int32_t>(items.size()) / item_sizes[kind] * item_sizes[kind];
  if (covered != whole) std::abort();
  // What lies past the last whole item is never touched.
  if (!std::equal(items.begin() + whole, items.end(), original.begin() + whole)) std::abort();

  items = original;
  MACH_set_conversion(MACH_ask_machine(from), MACH_ask_machine(from));
  convert(kind, items);
  if (items != original) std::abort();
  return 0;
}
