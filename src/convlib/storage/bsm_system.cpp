/*
 * Hands out and takes back memory within the reserved address range. Free stretches are kept by
 * offset, and a returned stretch is merged with free neighbours, so no two stretches in the map
 * touch. One released block of up to a megabyte is held back and reused for a request of exactly
 * the same size; any other request, or the next release, gives it up first.
 */
#include "convlib/storage/bsm_state.h"

#include <algorithm>

#include "convlib/platform/address_space.h"

// Memory comes from one reserved range, handed out first fit in whole pages.

namespace norvu::inline convlib {

namespace {

// With 4096-byte pages, 1 gives 4096 and 4097 gives 8192; 0 stays 0, which take_extent refuses.
std::size_t in_pages(const bsm_state& state, std::size_t size) {
  return (size + state.page_size - 1) / state.page_size * state.page_size;
}

std::byte* take_extent(bsm_state& state, std::size_t size) {
  std::byte* const base = address_space_base();
  if (base == nullptr || size == 0) return nullptr;
  auto& free = state.free_extents;
  const auto found =
      std::ranges::find_if(free, [size](const auto& extent) { return extent.second >= size; });
  if (found == free.end()) return nullptr;
  const auto [offset, length] = *found;
  // Committing comes before the map is changed, so a refusal leaves the free stretches as they
  // were.
  if (!address_space_commit(offset, size)) return nullptr;
  free.erase(found);
  if (length > size) free.emplace(offset + size, length - size);
  return base + offset;
}

bool give_extent(bsm_state& state, std::byte* address, std::size_t size) {
  auto offset = static_cast<std::size_t>(address - address_space_base());
  if (!address_space_decommit(offset, size)) return false;
  auto& free = state.free_extents;
  auto next = free.lower_bound(offset);
  // Returning 4096 bytes at 69632 between free stretches 65536 (4096 long) and 73728 (8192 long)
  // leaves one stretch at 65536 of 16384 bytes.
  if (next != free.end() && offset + size == next->first) {
    size += next->second;
    next = free.erase(next);
  }
  if (next != free.begin()) {
    const auto previous = std::prev(next);
    if (previous->first + previous->second == offset) {
      offset = previous->first;
      size += previous->second;
      free.erase(previous);
    }
  }
  free.emplace(offset, size);
  return true;
}

bsm_error release_cached(bsm_state& state) {
  if (state.cached_size == 0) return bsm_ok;
  const bool released =
      give_extent(state, state.cached_address, in_pages(state, state.cached_size));
  state.cached_address = nullptr;
  state.cached_size = 0;
  return released ? bsm_ok : bsm_release_failed;
}

}  // namespace

std::byte* BSM_os_alloc(std::size_t size, bsm_error* error) {
  bsm_state& state = bsm();
  *error = bsm_out_of_memory;
  // The limit counts the size requested, not the whole pages taken, and it applies to reuse of the
  // cached block too.
  if (state.pseudo_limit > 0 &&
      state.totals.overhead + state.totals.bytes_in_use + size > state.pseudo_limit) {
    return nullptr;
  }
  // The cached block was never decommitted, so it comes back with its old contents.
  if (state.cached_size != 0 && state.cached_size == size) {
    std::byte* const reused = state.cached_address;
    state.cached_address = nullptr;
    state.cached_size = 0;
    *error = bsm_ok;
    return reused;
  }
  release_cached(state);
  std::byte* const address = take_extent(state, in_pages(state, size));
  if (address != nullptr) *error = bsm_ok;
  return address;
}

bsm_error BSM_os_free(std::byte* address, std::size_t size) {
  bsm_state& state = bsm();
  const bsm_error cached = release_cached(state);
  if (size > bsm_megabyte) {
    return give_extent(state, address, in_pages(state, size)) ? bsm_ok : bsm_release_failed;
  }
  // A small block is only set aside here, so the status returned concerns the block that was
  // cached before it.
  state.cached_address = address;
  state.cached_size = size;
  return cached;
}

}  // namespace norvu::inline convlib
