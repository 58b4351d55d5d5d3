#include "engine/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace norvu::inline engine {

void heap_prefer_huge_pages() {
  // Address space only: a page costs memory once it is used.
  constexpr int reserve = 256 << 20;
  // Blocks up to this size come from the heap, and a small sheet never gets beyond this much.
  constexpr int small = 1 << 20;

  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (mallopt(M_TOP_PAD, reserve) == 0 || mallopt(M_MMAP_THRESHOLD, 8 * small) == 0) return;
  // The reserve is taken when the heap next grows.
  void* volatile growth = std::malloc(small);
  std::free(growth);

  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (start / small + 2) * small;
  if (from < end) madvise(static_cast<char*>(sbrk(0)) - (end - from), end - from, MADV_HUGEPAGE);
}

}  // namespace norvu::inline engine
