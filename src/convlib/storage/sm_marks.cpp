#include "convlib/storage/sm_heap.h"
#include "convlib/storage/storage_marks.h"

// A mark's record is a transient block of three words {mark id, the older mark, 0}; the blocks
// newer than it in the transient chain are those allocated after the mark.

namespace norvu::inline convlib {

namespace {

std::int32_t mark_id(const std::byte* record) {
  return sm_load(record);
}

std::byte* older_mark(const std::byte* record) {
  return sm_at(sm_load_link(record + 4));
}

std::byte* find_mark(std::int32_t id) {
  for (std::byte* record = sm_at(sm().mark_list); record != nullptr; record = older_mark(record)) {
    if (mark_id(record) == id) return record;
  }
  return nullptr;
}

/// False after reporting a block that is free or not transient.
bool movable(const void* block) {
  const auto* const p = static_cast<const std::byte*>(block);
  const sm_word header = sm_header(p);
  if (header > 0) {
    sm_report(sm_free_block, p, 0);
    return false;
  }
  if (sm_load(sm_trailer_at(p, sm_total_for(-header))) != sm_trailer_base) {
    sm_report(sm_persistent_block, p, 0);
    return false;
  }
  return true;
}

/// Frees the newest transient block; false, after reporting, when the chain did not move.
bool free_newest() {
  const sm_link head = sm().chain_head;
  SM_free(sm_at(head));
  if (sm().chain_head != head) return true;
  sm_report(sm_corrupted, sm_at(head), 1);
  return false;
}

/// Takes marks off the list down to and including `last` (all when null), crediting their
/// records back so that freeing them leaves the figures as they were before the marks.
void drop_marks(const std::byte* last) {
  sm_state& state = sm();
  sm_area& scratch = sm_area_at(sm_transient_area);
  while (state.mark_list != 0) {
    std::byte* const record = sm_at(state.mark_list);
    state.mark_list = sm_link_of(older_mark(record));
    scratch.in_use += sm_mark_record_size;
    if (record == last) return;
  }
}

}  // namespace

std::int32_t SM_set_mark() {
  sm_area& scratch = sm_area_at(sm_transient_area);
  const std::int32_t peak = scratch.peak_in_use;
  auto* const record = static_cast<std::byte*>(SM_alloc(sm_mark_record_size));
  if (record == nullptr) return -1;
  scratch.in_use -= sm_mark_record_size;
  scratch.peak_in_use = peak;
  sm_state& state = sm();
  const std::int32_t id = ++state.mark_counter;
  sm_store(record, id);
  sm_store_link(record + 4, state.mark_list);
  sm_store(record + 8, 0);
  state.mark_list = sm_link_of(record);
  return id;
}

void SM_free_to_mark(std::int32_t id) {
  std::byte* const record = find_mark(id);
  if (record == nullptr) {
    sm_report(sm_bad_mark, nullptr, id);
    return;
  }
  drop_marks(record);
  for (;;) {
    const bool last = sm_at(sm().chain_head) == record;
    if (!free_newest() || last) return;
  }
}

void SM_free_all_transient() {
  drop_marks(nullptr);
  while (sm().chain_head != 0) {
    if (!free_newest()) return;
  }
}

void SM_attach_to_same_mark(void* block, const void* other) {
  if (block == nullptr || !movable(block)) return;
  const sm_word header = other != nullptr ? sm_header(static_cast<const std::byte*>(other)) : 1;
  if (header > 0 || sm_load(sm_trailer_at(static_cast<const std::byte*>(other),
                                          sm_total_for(-header))) != sm_trailer_base) {
    sm_report(sm_persistent_block, other, 0);
    return;
  }
  if (block == other) return;
  auto* const p = static_cast<std::byte*>(block);
  sm_chain_unlink(p, sm_total_of(p));
  sm_chain_insert_newer_than(p, static_cast<std::byte*>(const_cast<void*>(other)));
}

void SM_attach_to_mark(void* block, std::int32_t id) {
  std::byte* const record = find_mark(id);
  if (record == nullptr) {
    sm_report(sm_bad_mark, nullptr, id);
    return;
  }
  SM_attach_to_same_mark(block, record);
}

void SM_attach_to_previous_mark(void* block, std::int32_t id) {
  std::byte* const record = find_mark(id);
  if (record == nullptr) {
    sm_report(sm_bad_mark, nullptr, id);
    return;
  }
  if (block == nullptr || !movable(block) || block == record) return;
  auto* const p = static_cast<std::byte*>(block);
  sm_chain_unlink(p, sm_total_of(p));
  sm_chain_insert_older_than(p, record);
}

}  // namespace norvu::inline convlib
