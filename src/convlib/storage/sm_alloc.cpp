/*
 * Serves requests for transient, persistent, per-area, aligned and zeroed blocks. The entry points
 * check size, area and readiness and then leave the search to sm_allocate; SM_memalign does its
 * own search and splitting and shares only the final sm_take_block. Transient blocks also carry
 * links and join the chain kept in the shared state. A size of zero yields null without a report.
 */
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

namespace {

/// False, after a report, for a size that no block can have.
bool size_valid(std::int32_t n, std::int32_t extra = 0) {
  // The extra is subtracted from the limit instead of added to n, so a huge n cannot overflow.
  // Zero passes here; callers test for it themselves.
  if (n < 0 || n > sm_largest_request - extra) {
    sm_report(sm_bad_size, nullptr, n);
    return false;
  }
  return true;
}

bool user_area_valid(int area) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return false;
  }
  return true;
}

bool system_area_refused(int area) {
  if (area == sm_transient_area || area == sm_persistent_area) {
    sm_report(sm_system_area, nullptr, area);
    return true;
  }
  return false;
}

/// The distance from p to the next multiple of `alignment` that leaves room for a free block
/// in front, or 0 when p is aligned.
std::int32_t lead_for(const std::byte* p, std::int32_t alignment) {
  const auto misfit = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p) % alignment);
  if (misfit == 0) return 0;
  // With alignment 32 and a misfit of 24 the gap is 8, too small for a free block's 8 bytes of
  // overhead and 8 of payload, so the lead becomes 40.
  std::int32_t lead = alignment - misfit;
  while (lead < 16) lead += alignment;
  return lead;
}

std::byte* aligned_fit(const sm_area& area, std::int32_t alignment, std::int32_t wanted,
                       std::int32_t* lead) {
  for (std::byte* p = sm_list_first(area, sm_large_list); p != nullptr;
       p = sm_list_next(area, sm_large_list, p)) {
    *lead = lead_for(p, alignment);
    const std::int32_t payload = sm_header(p);
    if (*lead + wanted + 16 <= payload || *lead + wanted == payload) return p;
  }
  return nullptr;
}

// Clears only the caller's bytes and so leaves a transient block's links alone; null passes
// through.
void* zeroed(void* block, std::int32_t n) {
  if (block != nullptr) std::memset(block, 0, static_cast<std::size_t>(n));
  return block;
}

}  // namespace

bool sm_area_valid(int area) {
  const sm_state& state = sm();
  return area >= 0 && static_cast<std::size_t>(area) < state.areas.size() &&
         state.areas[static_cast<std::size_t>(area)].in_use_flag;
}

sm_area& sm_area_at(int area) {
  return sm().areas[static_cast<std::size_t>(area)];
}

void* SM_alloc(std::int32_t n) {
  if (!size_valid(n, sm().link_size) || n == 0 || !sm_ready()) return nullptr;
  // The request grows by the link size to make room for the chain links beside the caller's bytes.
  std::byte* const p = sm_allocate(sm_transient_area, n + sm().link_size);
  if (p != nullptr) sm_chain_push(p, sm_total_of(p));
  return p;
}

void* SM_alloc_persistent(std::int32_t n) {
  if (!size_valid(n) || n == 0 || !sm_ready()) return nullptr;
  return sm_allocate(sm_persistent_area, n);
}

void* SM_alloc_in_area(int area, std::int32_t n) {
  if (!sm_ready() || !user_area_valid(area)) return nullptr;
  // A block handed out here would not be on the chain, yet sm_release unlinks each block of a
  // transient area.
  if (area == sm_transient_area) {
    sm_report(sm_system_area, nullptr, area);
    return nullptr;
  }
  if (!size_valid(n) || n == 0) return nullptr;
  return sm_allocate(area, n);
}

void* SM_memalign(int index, std::int32_t alignment, std::int32_t n) {
  if (!sm_ready() || !user_area_valid(index) || system_area_refused(index)) return nullptr;
  if (!size_valid(n) || n == 0) return nullptr;
  if (alignment <= 0) {
    sm_report(sm_bad_size, nullptr, alignment);
    return nullptr;
  }
  sm_area& area = sm_area_at(index);
  const std::int32_t total = sm_total_for(n);
  const std::int32_t wanted = total - 8;
  std::int32_t lead = 0;
  std::byte* p = aligned_fit(area, alignment, wanted, &lead);
  if (p == nullptr) {
    std::int32_t room = alignment;
    while (room < 16) room *= 2;
    if (sm_grow_area(area, 2 * room + wanted)) p = aligned_fit(area, alignment, wanted, &lead);
  }
  if (p == nullptr) {
    sm_report(sm_out_of_memory, nullptr, n);
    return nullptr;
  }
  const std::int32_t payload = sm_header(p);
  sm_list_unlink(p);
  // With payload 200, lead 40 and wanted 64, the front block keeps 32, the aligned one starts with
  // 160, and after its total of 72 the rest has 88.
  if (lead != 0) {
    sm_mark_free(p, lead - 8);
    sm_list_push_front(area, sm_list_for(lead - 8), p);
    p += lead;
    sm_mark_free(p, payload - lead);
  }
  if (sm_header(p) != wanted) {
    std::byte* const rest = p + total;
    sm_mark_free(rest, sm_header(p) - total);
    sm_list_push_front(area, sm_list_for(sm_header(rest)), rest);
    // The header now equals the wanted payload, so sm_take_block does not split again.
    sm_mark_free(p, wanted);
  }
  sm_take_block(area, p, total, n);
  return p;
}

void* SM_calloc(std::int32_t count, std::int32_t size) {
  std::int32_t n = 0;
  return sm_product_fits(count, size, &n) ? zeroed(SM_alloc(n), n) : nullptr;
}

void* SM_calloc_persistent(std::int32_t count, std::int32_t size) {
  std::int32_t n = 0;
  return sm_product_fits(count, size, &n) ? zeroed(SM_alloc_persistent(n), n) : nullptr;
}

}  // namespace norvu::inline convlib
