/*
 * Creates, empties and deletes storage areas and answers questions about areas and blocks. An area
 * is a slot in the shared table with a BSM pool and an array of free-list heads; deleting it frees
 * the pool and clears the flag, and a later creation can reuse the slot with its heads. Most block
 * queries read the header in front of the block and the trailer behind it, while SM_is_transient
 * asks BSM instead. The two system areas can be neither deleted nor emptied here.
 */
#include "convlib/machine/machine.h"
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

namespace {

/// False after reporting 920 for an invalid area, or 921 for a system area.
bool own_area(int area) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return false;
  }
  if (area == sm_transient_area || area == sm_persistent_area) {
    sm_report(sm_system_area, nullptr, area);
    return false;
  }
  return true;
}

std::int32_t rounded_up(std::int32_t size, std::int32_t unit) {
  // The 64-bit sum keeps the addition from overflowing. A size of 100000 in units of 65536 gives
  // 131072, and 0 stays 0.
  return static_cast<std::int32_t>((std::int64_t{size} + unit - 1) / unit * unit);
}

std::size_t free_slot(sm_state& state) {
  std::size_t slot = 0;
  while (slot < state.areas.size() && state.areas[slot].in_use_flag) ++slot;
  // With all of 4 slots taken the table grows to 8 and slot 4 is the answer. Growing may move the
  // records, so hold no sm_area reference across this call.
  if (slot == state.areas.size()) state.areas.resize(2 * state.areas.size());
  return slot;
}

/// The area a block's trailer names, or −1 after reporting a free block or a bad trailer.
int owner_of(const std::byte* p) {
  const sm_word header = sm_header(p);
  if (header > 0) {
    sm_report(sm_free_block, p, 0);
    return -1;
  }
  const sm_word trailer = sm_load(sm_trailer_at(p, sm_total_for(header == 0 ? 1 : -header)));
  // Computed in 64 bits, because an overwritten trailer can hold a value whose difference does not
  // fit in 32.
  const std::int64_t area = std::int64_t{sm_trailer_base} - trailer;
  if (area < 0 || !sm_area_valid(static_cast<int>(area))) {
    sm_report(sm_bad_trailer, p, trailer);
    return -1;
  }
  return static_cast<int>(area);
}

/// Turns each block of a backable pool back into one free chunk.
void reset_chunks(sm_area& area) {
  bsm_iterator blocks{};
  BSM_pool_init_iterator(area.pool, &blocks);
  while (BSM_pool_next_iterator(&blocks)) {
    std::byte* const p = blocks.start + sm_chunk_prefix;
    const auto payload = static_cast<std::int32_t>((blocks.size - 16) & ~std::size_t{7});
    // The layout has to match the one sm_grow_area writes, guards included, or later merging would
    // run past the chunk.
    sm_store(blocks.start, sm_guard);
    sm_mark_free(p, payload);
    sm_store(p + payload + 4, sm_guard);
    sm_list_push_front(area, sm_large_list, p);
    ++area.whole_free_chunks;
  }
}

}  // namespace

int SM_create_area(const char* name, std::int32_t initial_size) {
  sm_state& state = sm();
  if (!sm_ready()) return -1;
  const std::size_t slot = free_slot(state);
  sm_area& area = state.areas[slot];
  if (area.lists == nullptr) area.lists = sm_new_list_heads();
  const int pool = area.lists != nullptr ? BSM_create_pool(name) : -1;
  if (pool < 0) {
    sm_report(sm_out_of_memory, nullptr, initial_size);
    return -1;
  }
  // The heads may stem from the slot's earlier area; saving them here keeps the array from being
  // lost when the record is reset.
  sm_list_head* const lists = area.lists;
  area = sm_area{};
  area.lists = lists;
  sm_lists_empty_all(area);
  area.pool = pool;
  area.index = static_cast<int>(slot);
  // A zero or negative initial size gives extension 0, which makes sm_grow_area take the size of
  // each chunk from BSM.
  area.initial_extension = rounded_up(std::max(initial_size, 0), MACH_ask_allocation_size());
  area.extension = area.initial_extension;
  area.in_use_flag = true;
  area.general_free = true;
  return area.index;
}

void SM_free_area(int index) {
  if (!own_area(index)) return;
  sm_area& area = sm_area_at(index);
  BSM_free_pool(area.pool, true);
  area.in_use_flag = false;
}

void SM_free_all_in_area(int index) {
  if (!own_area(index)) return;
  sm_area& area = sm_area_at(index);
  // The lists are emptied first, since their links lie in memory that is about to be returned or
  // rewritten. Blocks are not visited one by one, so pointers to them simply go stale.
  sm_lists_empty_all(area);
  area.frees = area.allocations;
  area.in_use = 0;
  area.with_overhead = 0;
  area.whole_free_chunks = 0;
  if (BSM_is_pool_backable(area.pool)) {
    reset_chunks(area);
  } else {
    BSM_free_pool(area.pool, false);
    // Takes back the doubling that sm_grow_area may have done.
    area.extension = area.initial_extension;
  }
}

void SM_enable_general_free(int area, bool flag) {
  if (own_area(area)) sm_area_at(area).general_free = flag;
}

const char* SM_ask_area_name(int area) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return nullptr;
  }
  return BSM_ask_pool_name(sm_area_at(area).pool);
}

int SM_ask_bsm_pool(int area) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return -1;
  }
  return sm_area_at(area).pool;
}

const sm_area* SM__ask_area_internal_data(int area, std::int32_t* record_size,
                                          const sm_list_head** heads, std::int32_t* head_count) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return nullptr;
  }
  const sm_area& record = sm_area_at(area);
  *record_size = static_cast<std::int32_t>(sizeof record);
  *heads = record.lists;
  *head_count = sm_list_count;
  return &record;
}

int SM_next_area(int area) {
  const auto count = static_cast<int>(sm().areas.size());
  // Start a walk with a negative area and stop at a negative answer; unused slots are skipped.
  for (int next = area < 0 ? 0 : area + 1; next < count; ++next) {
    if (sm_area_valid(next)) return next;
  }
  return -2;
}

std::int32_t SM_length(const void* block) {
  if (block == nullptr) return 0;
  const auto* const p = static_cast<const std::byte*>(block);
  const sm_word header = sm_header(p);
  if (header > 0) {
    sm_report(sm_free_block, p, 0);
    return -1;
  }
  // The trailer is the base less the area's index, so the bare base marks the transient area. If
  // the link size were 8, a request of 100 would be stored as -108 and answered as 100.
  const bool transient = sm_load(sm_trailer_at(p, sm_total_for(-header))) == sm_trailer_base;
  return -header - (transient ? sm().link_size : 0);
}

sm_storage_type SM_ask_type(const void* block) {
  if (block == nullptr) return sm_type_null;
  const int area = owner_of(static_cast<const std::byte*>(block));
  if (area < 0) return sm_type_invalid;
  return area == sm_transient_area ? sm_type_transient : sm_type_persistent;
}

int SM_ask_area(const void* block) {
  if (block == nullptr) return sm_any_area;
  return owner_of(static_cast<const std::byte*>(block));
}

bool SM_is_transient(const void* block) {
  const sm_state& state = sm();
  if (block == nullptr || state.areas.empty()) return false;
  int index = -1;
  // Goes by the address alone and reads neither header nor trailer, so a pointer from elsewhere
  // gets an answer without a report.
  const int pool = BSM_pool_locate(static_cast<const std::byte*>(block) - sm_chunk_prefix, &index);
  return pool >= 0 && pool == state.areas[sm_transient_area].pool;
}

}  // namespace norvu::inline convlib
