#pragma once

// A walk over the blocks of the heap, area by area, chunk by chunk, in address order.

#include "convlib/machine/machine.h"
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

struct sm_block_walk {
  sm_storage_type type;
  sm_block_state state;
  int area;       ///< the area being walked; −1 before the first
  int only_area;  ///< the one area to walk, or −2 for all of the type
  bsm_iterator chunks;
  std::byte* current;  ///< the last block answered, or null at the start of a chunk
};

/// Walks type 1 (areas 1, 2 …), 2 (area 0) or 4 (all), or the one area given.
sm_block_walk sm_walk_start(sm_storage_type type, sm_block_state state, int area = sm_any_area);
/// The next block in the walk's state, or null at the end.
std::byte* sm_walk_next(sm_block_walk& walk);

/// The size a report shows: the usable length of an allocated block, the payload of a free one.
std::int32_t sm_shown_size(const std::byte* p);

enum sm_check_flags : unsigned {
  sm_accept_free = 1,
  sm_accept_allocated = 2,
  sm_outside_is_invalid = 4,  ///< an address in no pool is 901 rather than 914
};

/// Checks one block, reporting and answering the first failure, or 0.
sm_code sm_check_block(const void* block, unsigned flags);

}  // namespace norvu::inline convlib
