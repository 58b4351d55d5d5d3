/*
 * Reserves one range with no access and switches parts of it between usable and merely reserved by
 * mapping over them.
 */
#include "convlib/platform/address_space.h"

#include <sys/mman.h>

namespace norvu::inline convlib {

std::byte* address_space_base() {
  // Set up once: after a refusal the null stays and later commits fail.
  static std::byte* const base = [] {
    void* range = mmap(nullptr, address_space_size, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return range == MAP_FAILED ? nullptr : static_cast<std::byte*>(range);
  }();
  return base;
}

bool address_space_commit(std::size_t offset, std::size_t size) {
  std::byte* const base = address_space_base();
  if (base == nullptr) return false;
  // MAP_FIXED replaces what is mapped there, so the offset must be page-aligned and a repeated
  // commit clears the old contents.
  return mmap(base + offset, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
              -1, 0) != MAP_FAILED;
}

bool address_space_decommit(std::size_t offset, std::size_t size) {
  std::byte* const base = address_space_base();
  if (base == nullptr) return false;
  return mmap(base + offset, size, PROT_NONE,
              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0) != MAP_FAILED;
}

}  // namespace norvu::inline convlib
