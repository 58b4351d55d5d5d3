/*
 * Finds a free block for a request, growing the area if need be, and turns it into an allocated
 * one. sm_allocate tries the exact small list, larger small lists, the large list and then a new
 * chunk; the chosen block is unlinked before sm_take_block splits it and writes header, trailer
 * and counters. A free header holds the payload size, an allocated one the negated request, and a
 * block's total is its payload plus 8. Size and area must be checked by the caller.
 */
#include <cstdio>

#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

namespace {

/// The large list's exact-fit search looks no further than this.
constexpr int exact_fit_reach = 25;

// A surplus of 8 is refused, as it would hold a header and a trailer but no payload.
bool fits(std::int32_t payload, std::int32_t wanted) {
  return payload == wanted || payload >= wanted + 16;
}

std::byte* first_fit(const sm_area& area, std::int32_t wanted) {
  for (std::byte* p = sm_list_first(area, sm_large_list); p != nullptr;
       p = sm_list_next(area, sm_large_list, p)) {
    if (fits(sm_header(p), wanted)) return p;
  }
  return nullptr;
}

std::byte* search_large(const sm_area& area, std::int32_t wanted) {
  int looked = 0;
  for (std::byte* p = sm_list_first(area, sm_large_list); p != nullptr && looked < exact_fit_reach;
       p = sm_list_next(area, sm_large_list, p), ++looked) {
    if (sm_header(p) == wanted) return p;
  }
  return first_fit(area, wanted);
}

/// A block from a small list that leaves a remainder of at least 16 bytes, or none.
std::byte* search_small(const sm_area& area, int list) {
  // List k holds payloads of 8k bytes. For wanted 40, list 6 would leave only 8 bytes, while list
  // 7 leaves a free block with a payload of 8.
  for (list += 2; list <= sm_small_lists; ++list) {
    if (std::byte* p = sm_list_first(area, list)) return p;
  }
  return nullptr;
}

std::size_t rounded_up(std::size_t size, std::size_t unit) {
  return (size + unit - 1) / unit * unit;
}

void complain_not_ready(const sm_state& state) {
  if (state.hook != nullptr) {
    sm_report(state.initialisation_failed ? sm_initialisation_failed : sm_not_initialised, nullptr,
              0);
  } else if (state.initialisation_failed) {
    std::fprintf(stderr, "ERROR: Storage Manager initialisation failed\n");
  } else {
    std::fprintf(stderr, "ERROR: Storage Manager called when not initialised\n");
  }
}

}  // namespace

bool sm_ready() {
  const sm_state& state = sm();
  if (state.initialised) return true;
  complain_not_ready(state);
  return false;
}

bool sm_grow_area(sm_area& area, std::int32_t payload) {
  if (!sm_ready()) return false;
  // A payload of 104 gives 112 + 24 = 136. Less 16 bytes of chunk overhead that leaves 120, which
  // is 104 + 16 and so passes fits.
  const std::size_t needed = ((static_cast<std::size_t>(payload) + 15) & ~std::size_t{7}) + 24;
  std::byte* chunk = nullptr;
  std::size_t size = 0;
  bsm_error error = bsm_ok;
  if (area.extension == 0) {
    chunk = BSM_pool_alloc_block(area.pool, needed, &size, &error);
  } else {
    bsm_pool_statistics pool{};
    BSM_ask_pool_statistics(area.pool, &pool);
    // An extension of 65536 doubles once the pool holds more than 1048576 bytes, so a large area
    // grows in fewer steps.
    if (area.extension < sm_megabyte &&
        16 * static_cast<std::uint64_t>(area.extension) < pool.bytes) {
      area.extension *= 2;
    }
    size = rounded_up(needed, static_cast<std::size_t>(area.extension));
    chunk = BSM_pool_alloc(area.pool, size, &error);
  }
  if (chunk == nullptr) return false;
  const auto payload_room = static_cast<std::int32_t>((size - 16) & ~std::size_t{7});
  std::byte* const p = chunk + sm_chunk_prefix;
  // The guards at both ends stop merging at the chunk's edge and let merge_and_file recognise a
  // wholly free chunk.
  sm_store(chunk, sm_guard);
  sm_mark_free(p, payload_room);
  sm_store(p + payload_room + 4, sm_guard);
  sm_list_push_front(area, sm_large_list, p);
  return true;
}

void sm_take_block(sm_area& area, std::byte* p, std::int32_t total, std::int32_t n) {
  const std::int32_t payload = sm_header(p);
  if (payload != total - 8) {
    std::byte* const rest = p + total;
    sm_mark_free(rest, payload - total);
    sm_list_file(area, rest, payload - total);
  }
  // The exact request is kept so that sm_release can recompute the total and reverse the counters
  // with the same n.
  sm_store(p - 4, -n);
  sm_store(sm_trailer_at(p, total), sm_allocated_trailer(area.index));
  ++area.allocations;
  area.in_use += n - area.uncounted_overhead;
  area.peak_in_use = std::max(area.peak_in_use, area.in_use);
  area.with_overhead += total;
}

std::byte* sm_allocate(int index, std::int32_t n) {
  sm_area& area = sm_area_at(index);
  const std::int32_t total = sm_total_for(n);
  const std::int32_t wanted = total - 8;
  const int list = wanted / 8;
  std::byte* p = nullptr;
  if (list <= sm_small_lists) p = sm_list_first(area, list);
  if (p == nullptr && list + 2 <= sm_small_lists) p = search_small(area, list);
  if (p == nullptr) p = search_large(area, wanted);
  // The new chunk sits at the front of the large list, so first_fit meets it first.
  if (p == nullptr && sm_grow_area(area, wanted)) p = first_fit(area, wanted);
  if (p == nullptr) {
    sm_report(sm_out_of_memory, nullptr, n);
    return nullptr;
  }
  sm_list_unlink(p);
  sm_take_block(area, p, total, n);
  return p;
}

}  // namespace norvu::inline convlib
