/*
 * Frees blocks and maintains the chain of transient ones. sm_release checks header, trailer and
 * area before it changes anything, then unchains a transient block, reverses the counters and
 * merges the block with free neighbours; a chunk that becomes wholly free may go back to BSM. The
 * chain is doubly linked from newest to oldest, with its head in the shared state and its links
 * inside the blocks, at places computed from each block's total.
 */
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

namespace {

std::byte* older_of(std::byte* p) {
  return sm_at(sm_load_link(sm_older_at(p, sm_total_of(p))));
}

std::byte* newer_of(std::byte* p) {
  return sm_at(sm_load_link(sm_newer_at(p, sm_total_of(p))));
}

void set_older(std::byte* p, const std::byte* older) {
  sm_store_link(sm_older_at(p, sm_total_of(p)), sm_link_of(older));
}

void set_newer(std::byte* p, const std::byte* newer) {
  sm_store_link(sm_newer_at(p, sm_total_of(p)), sm_link_of(newer));
}

/// The area a valid trailer names, or −1.
int area_named_by(sm_word trailer) {
  const std::int64_t area = std::int64_t{sm_trailer_base} - trailer;
  return area >= 0 && sm_area_valid(static_cast<int>(area)) ? static_cast<int>(area) : -1;
}

/// Gives a wholly free chunk back to BSM, unless it is the transient area's last one.
bool release_chunk(const sm_area& area, std::byte* p) {
  if (BSM_is_pool_backable(area.pool)) return false;
  if (area.transient) {
    bsm_pool_statistics pool{};
    BSM_ask_pool_statistics(area.pool, &pool);
    if (pool.blocks <= 1) return false;
  }
  // If BSM refuses, the false answer makes merge_and_file keep the chunk on a free list.
  return BSM_free(p - sm_chunk_prefix) == bsm_ok;
}

void merge_and_file(sm_area& area, std::byte* p, std::int32_t total) {
  std::byte* start = p;
  // The word in front of the header is the previous block's trailer, and the word behind the
  // trailer is the next block's header. A positive value means free and gives the payload size.
  const sm_word previous = sm_load(p - 8);
  const sm_word next = sm_load(p + total - 4);
  // A total of 48 with a next payload of 24 becomes 80; a previous payload of 40 then moves the
  // start back by 48 and makes it 128.
  if (next > 0) {
    sm_list_unlink(p + total);
    total += next + 8;
  }
  if (previous > 0) {
    start = p - (previous + 8);
    sm_list_unlink(start);
    total += previous + 8;
  }
  const bool whole_chunk = sm_load(start - 8) == sm_guard && sm_load(start + total - 4) == sm_guard;
  if (whole_chunk) {
    // Free neighbours are off their lists by now, so no list still points into the returned chunk.
    if (release_chunk(area, start)) return;
    ++area.whole_free_chunks;
  }
  sm_mark_free(start, total - 8);
  sm_list_file(area, start, total - 8);
}

}  // namespace

void sm_chain_unlink(std::byte* p, std::int32_t total) {
  std::byte* const newer = sm_at(sm_load_link(sm_newer_at(p, total)));
  std::byte* const older = sm_at(sm_load_link(sm_older_at(p, total)));
  if (newer != nullptr) set_older(newer, older);
  if (older != nullptr) set_newer(older, newer);
  sm_state& state = sm();
  // The head is the newest block, so when it leaves, the next older one takes its place.
  if (sm_at(state.chain_head) == p) state.chain_head = sm_link_of(older);
}

void sm_chain_push(std::byte* p, std::int32_t total) {
  sm_state& state = sm();
  std::byte* const head = sm_at(state.chain_head);
  sm_store_link(sm_newer_at(p, total), 0);
  sm_store_link(sm_older_at(p, total), sm_link_of(head));
  if (head != nullptr) set_newer(head, p);
  state.chain_head = sm_link_of(p);
}

void sm_chain_insert_newer_than(std::byte* p, std::byte* anchor) {
  // Fetched before the anchor's link is overwritten below, or the newer part of the chain would be
  // lost.
  std::byte* const newer = newer_of(anchor);
  set_older(p, anchor);
  set_newer(p, newer);
  set_newer(anchor, p);
  if (newer != nullptr) {
    set_older(newer, p);
  } else {
    sm().chain_head = sm_link_of(p);
  }
}

void sm_chain_insert_older_than(std::byte* p, std::byte* anchor) {
  std::byte* const older = older_of(anchor);
  set_newer(p, anchor);
  set_older(p, older);
  set_older(anchor, p);
  // The chain head needs no change, as the anchor stays newer than p.
  if (older != nullptr) set_newer(older, p);
}

void sm_release(int given_area, void* block) {
  if (block == nullptr) return;
  auto* const p = static_cast<std::byte*>(block);
  const sm_word header = sm_header(p);
  if (header > 0) {
    sm_report(sm_already_free, p, 0);
    return;
  }
  const std::int32_t n = header == 0 ? 1 : -header;
  const std::int32_t total = sm_total_for(n);
  const sm_word trailer = sm_load(sm_trailer_at(p, total));
  const int owner = area_named_by(trailer);
  if (owner < 0) {
    sm_report(sm_bad_trailer, p, trailer);
    return;
  }
  sm_area& area = sm_area_at(owner);
  // Switching general free off stops only calls that name no area; SM_free_in_area with the owning
  // area still works.
  if (given_area == sm_any_area && !area.general_free) {
    sm_report(sm_free_disabled, p, owner);
    return;
  }
  if (given_area != sm_any_area && given_area != owner) {
    sm_report(sm_inconsistent_area, p, given_area);
    return;
  }
  // Must come before merging, which can overwrite the links or give their memory back.
  if (area.transient) sm_chain_unlink(p, total);
  ++area.frees;
  area.in_use -= n - area.uncounted_overhead;
  area.with_overhead -= total;
  // Inside a merged block the old header must no longer read as allocated, or a second free of
  // the same pointer would pass.
  sm_store(p - 4, total - 8);
  merge_and_file(area, p, total);
}

void SM_free(void* block) {
  sm_release(sm_any_area, block);
}

void SM_free_in_area(int area, void* block) {
  sm_release(area, block);
}

}  // namespace norvu::inline convlib
