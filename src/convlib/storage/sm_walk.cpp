/*
 * Steps through the heap's blocks and answers those in the wanted state. sm_walk_next filters what
 * step finds; step moves within a chunk by the current block's size, then to the pool's next
 * chunk, then through next_area to another area. All progress is kept in the sm_block_walk, and
 * the last block answered must stay intact until the next call, because its size leads on.
 */
#include "convlib/storage/sm_walk.h"

namespace norvu::inline convlib {

namespace {

bool state_wanted(sm_block_state state, const std::byte* p) {
  const bool allocated = sm_header(p) < 0;
  return state == sm_state_any || (allocated == (state == sm_state_allocated));
}

bool next_area(sm_block_walk& walk) {
  // A single given area is entered once: area is −1 at first, and the second call ends the walk.
  if (walk.only_area != sm_any_area) {
    if (walk.area >= 0) return false;
    walk.area = walk.only_area;
  } else if (walk.area < 0) {
    walk.area = walk.type == sm_type_persistent ? sm_persistent_area : sm_transient_area;
    if (!sm_area_valid(walk.area)) walk.area = SM_next_area(walk.area);
  } else {
    if (walk.type == sm_type_transient) return false;
    walk.area = SM_next_area(walk.area);
  }
  if (walk.area < 0 || !sm_area_valid(walk.area)) return false;
  BSM_pool_init_iterator(sm_area_at(walk.area).pool, &walk.chunks);
  walk.current = nullptr;
  return true;
}

/// The next block of the walk in any state.
std::byte* step(sm_block_walk& walk) {
  for (;;) {
    if (walk.current != nullptr) {
      std::byte* const next = walk.current + sm_total_of(walk.current);
      const std::byte* const chunk_end = walk.chunks.start + walk.chunks.size;
      // The bound comes first so that the word read lies in the chunk; sm_guard there marks the
      // chunk's end.
      if (next <= chunk_end && sm_load(next - 4) != sm_guard) return walk.current = next;
    }
    if (walk.area >= 0 && BSM_pool_next_iterator(&walk.chunks)) {
      return walk.current = walk.chunks.start + sm_chunk_prefix;
    }
    if (!next_area(walk)) return nullptr;
  }
}

}  // namespace

sm_block_walk sm_walk_start(sm_storage_type type, sm_block_state state, int area) {
  return {type, state, -1, area, {}, nullptr};
}

std::byte* sm_walk_next(sm_block_walk& walk) {
  for (std::byte* p = step(walk); p != nullptr; p = step(walk)) {
    if (state_wanted(walk.state, p)) return p;
  }
  return nullptr;
}

std::int32_t sm_shown_size(const std::byte* p) {
  const sm_word header = sm_header(p);
  if (header >= 0) return header;
  // A transient block's length includes its links: a header of −40 with a link_size of 8 shows 32.
  const bool transient = sm_load(sm_trailer_at(p, sm_total_for(-header))) == sm_trailer_base;
  return -header - (transient ? sm().link_size : 0);
}

}  // namespace norvu::inline convlib
