/*
 * Checks the heap's structure and reports the damage it finds. sm_check_block judges a single
 * block; SM_validate calls it for an allocated one, while SM_validate_all first follows each
 * area's free lists, then checks every block the walk meets, and last compares the number of
 * allocated blocks with the areas' counters. Both entry points first refuse a manager that is not
 * initialised.
 */
#include "convlib/storage/sm_walk.h"
#include "convlib/storage/storage_marks.h"

namespace norvu::inline convlib {

namespace {

/// The checks that fail with 914 tell which by their extra value.
enum corruption_check : std::int32_t {
  check_outside_pools = 1,
  check_pool_without_area = 2,
  check_unexpected_allocated = 3,
  check_trailer_outside = 4,
  // From here on the values come from check_list and go with 919, a broken free list.
  check_list_link = 11,
  check_list_length = 12,
  check_list_previous = 13,
  check_list_previous_outside = 14,
  check_list_back_link = 15,
};

sm_code fail(sm_code code, const void* address, std::int32_t extra) {
  sm_report(code, address, extra);
  return code;
}

// An address in no pool may be a caller's mistake or damage inside the heap: the flag selects 901
// for the first, otherwise 914 with the check's number.
sm_code outside(unsigned flags, const void* p, corruption_check check) {
  return (flags & sm_outside_is_invalid) != 0 ? fail(sm_invalid_address, p, 0)
                                              : fail(sm_corrupted, p, check);
}

int area_of_pool(int pool) {
  for (int area = SM_next_area(-2); area != -2; area = SM_next_area(area)) {
    if (sm_area_at(area).pool == pool) return area;
  }
  return -1;
}

bool link_valid(sm_link link) {
  return link == 0 || BSM_valid_address(sm_at(link));
}

sm_code check_list(const sm_area& area, int list) {
  // The head is read like a node, with its next link at offset 0, so the loop needs no special
  // first step.
  std::byte* const head = reinterpret_cast<std::byte*>(&area.lists[list]);
  // Bounds the chain so that a loop that misses the head still ends: with 3 blocks allocated and 1
  // whole free chunk, the eighth node fails.
  const std::int64_t bound =
      2 * (std::int64_t{area.allocations} - area.frees) + area.whole_free_chunks;
  std::int64_t seen = 0;
  for (std::byte* node = head;;) {
    const sm_link next_link = sm_load_link(node);
    if (next_link == 0) return fail(sm_free_chain_corrupt, node, check_list_link);
    std::byte* const p = sm_at(next_link);
    if (p == head) return sm_ok;
    if (const sm_code code = sm_check_block(p, sm_accept_free); code != sm_ok) return code;
    if (++seen > bound) return fail(sm_free_chain_corrupt, p, check_list_length);
    std::byte* const previous = sm_at(sm_load_link(p + 4));
    if (previous == nullptr) return fail(sm_free_chain_corrupt, p, check_list_previous);
    // The address must be proved valid before the link stored there is read below; the head is
    // part of the area record and is exempt.
    if (previous != head && !BSM_valid_address(previous)) {
      return fail(sm_free_chain_corrupt, p, check_list_previous_outside);
    }
    if (sm_at(sm_load_link(previous)) != p)
      return fail(sm_free_chain_corrupt, p, check_list_back_link);
    node = p;
  }
}

}  // namespace

sm_code sm_check_block(const void* block, unsigned flags) {
  const auto* const p = static_cast<const std::byte*>(block);
  if (!MACH_test_alignment(p, 8)) return fail(sm_invalid_address, p, 0);
  const bsm_block_entry* const chunk = BSM__pool_locate_block_p(p - sm_chunk_prefix);
  if (chunk == nullptr) return outside(flags, p, check_outside_pools);
  const int area = area_of_pool(chunk->pool);
  if (area < 0) return fail(sm_corrupted, p, check_pool_without_area);
  const sm_word header = sm_header(p);
  // The header's sign tells the state: negative is allocated, positive is free, and 0 is neither.
  if (header == 0) return fail(sm_zero_size, p, 0);
  if (header < 0 && (flags & sm_accept_allocated) == 0) {
    return fail(sm_corrupted, p, check_unexpected_allocated);
  }
  if (header > 0 && (flags & sm_accept_free) == 0) return fail(sm_free_block, p, 0);
  const std::int32_t total = sm_total_of(p);
  const std::byte* const trailer = sm_trailer_at(p, total);
  // The total comes from the header, so a damaged header could put the trailer anywhere; the
  // bounds are tested before it is read.
  if (trailer < chunk->start || trailer + 4 > chunk->end) {
    return outside(flags, p, check_trailer_outside);
  }
  // A free block repeats its header in the trailer; an allocated one carries its area's value.
  const sm_word expected = header < 0 ? sm_allocated_trailer(area) : header;
  if (sm_load(trailer) != expected) return fail(sm_bad_trailer, p, sm_load(trailer));
  // Transient blocks also hold links to a newer and an older block, either of which may be 0.
  if (header < 0 && sm_area_at(area).transient) {
    auto* const q = const_cast<std::byte*>(p);
    if (!link_valid(sm_load_link(sm_newer_at(q, total))) ||
        !link_valid(sm_load_link(sm_older_at(q, total)))) {
      return fail(sm_bad_trailer, p, 0);
    }
  }
  return sm_ok;
}

sm_code SM_validate(const void* block) {
  const sm_state& state = sm();
  if (state.initialisation_failed) return sm_initialisation_failed;
  if (!state.initialised) return sm_not_initialised;
  return sm_check_block(block, sm_accept_allocated | sm_outside_is_invalid);
}

sm_code SM_validate_all() {
  const sm_state& state = sm();
  if (state.initialisation_failed) return sm_initialisation_failed;
  if (!state.initialised) return sm_not_initialised;
  for (int area = SM_next_area(-2); area != -2; area = SM_next_area(area)) {
    for (int list = 0; list < sm_list_count; ++list) {
      if (const sm_code code = check_list(sm_area_at(area), list); code != sm_ok) return code;
    }
  }
  std::int64_t transient = 0;
  std::int64_t persistent = 0;
  sm_block_walk walk = sm_walk_start(sm_type_all, sm_state_any);
  // Each block is checked before the walk uses its size to reach the next one.
  for (std::byte* p = sm_walk_next(walk); p != nullptr; p = sm_walk_next(walk)) {
    if (const sm_code code = sm_check_block(p, sm_accept_free | sm_accept_allocated);
        code != sm_ok) {
      return code;
    }
    if (sm_header(p) < 0) {
      ++(sm_load(sm_trailer_at(p, sm_total_of(p))) == sm_trailer_base ? transient : persistent);
    }
  }
  std::int64_t expected_persistent = 0;
  for (int area = SM_next_area(sm_transient_area); area != -2; area = SM_next_area(area)) {
    expected_persistent += sm_area_at(area).allocations - sm_area_at(area).frees;
  }
  const sm_area& scratch = sm_area_at(sm_transient_area);
  sm_code answer = sm_ok;
  // The extra value is blocks met minus blocks counted: 5 allocations, 2 frees and 4 blocks met
  // give 1, and a negative value means too few were met. If both kinds disagree and the hook
  // returns, both are reported and the persistent code is answered.
  if (transient != scratch.allocations - scratch.frees) {
    answer = fail(sm_more_transient, nullptr,
                  static_cast<std::int32_t>(transient - (scratch.allocations - scratch.frees)));
  }
  if (persistent != expected_persistent) {
    answer = fail(sm_more_persistent, nullptr,
                  static_cast<std::int32_t>(persistent - expected_persistent));
  }
  return answer;
}

}  // namespace norvu::inline convlib
