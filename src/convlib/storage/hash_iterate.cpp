/*
 * Walks a table's entries in four ways, each built on `next_entry`, which steps along a chain and
 * then to the next filled slot. `RT_HASH_iterate_table` visits the live table and holds its slots
 * still through `walks`. The sorted walk visits a sorted snapshot instead. `RT_HASH_get_next`
 * keeps its position in the table between calls, and `RT_HASH_ask_3d_ball` collects the keys near
 * a point. Visits may raise, so the first two set escape handlers to clean up.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "convlib/error/error.h"
#include "convlib/storage/hash_record.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

namespace {

/// What the sorted walk sorts: a key copy followed by a data copy.
struct sort_record {
  std::byte key[rt_hash_largest_key];
  alignas(double) std::byte data[rt_hash_largest_data];
};

/// A raise inside a visit jumps over the walk's end; this escape handler, which runs for
/// errors too, ends the walk on the way out.
void end_walk(int /*failure_code*/, void* table) {
  --static_cast<rt_hash_table*>(table)->walks;
}

void free_records(int /*failure_code*/, void* records) {
  SM_free(records);
}

/// The entry after `entry` in slot order and chain order, from `slot` on; null at the end.
rt_hash_entry* next_entry(const rt_hash_table& table, rt_hash_entry* entry, std::int32_t& slot) {
  // `slot` moves only when a chain is used up. A walk starts with a null entry and slot -1, so
  // that the increment below lands on slot 0.
  if (entry != nullptr && entry->next != nullptr) return entry->next;
  for (++slot; slot < table.slot_count; ++slot) {
    if (table.slots[slot] != nullptr) return table.slots[slot];
  }
  return nullptr;
}

double distance(const double* a, const double* b) {
  const double dx = a[0] - b[0];
  const double dy = a[1] - b[1];
  const double dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void RT_HASH_iterate_table(rt_hash_table* table, rt_hash_visit_fn visit, void* user_data) {
  // The slots stay as they are during the walk, so that a visit may delete its own entry.
  ++table->walks;
  // From here on exactly one decrement must match the increment: the handler's if a visit raises,
  // or the one after the loop, which runs once the handler is cancelled.
  const int handler = ERROR_set_escape_handler(end_walk, table);
  std::int32_t slot = -1;
  for (rt_hash_entry* entry = next_entry(*table, nullptr, slot); entry != nullptr;) {
    // Found before the visit, because the visit may free `entry` and its link. The entry found
    // here must survive the visit, so a visit may not delete other entries.
    rt_hash_entry* const following = next_entry(*table, entry, slot);
    rt_hash_copy copy;
    // The visit gets copies, so its pointers stay good after it deletes the entry, and writing
    // through them does not reach the table.
    rt_hash_copy_out(*table, entry, copy);
    if (visit(table, copy.key.data(), copy.data.data(), user_data) != 1) break;
    entry = following;
  }
  ERROR_cancel_handler(handler);
  --table->walks;
}

// Visits run over a snapshot, so they may add or delete keys freely; a key deleted by an earlier
// visit is still visited. `walks` is not raised because the slots are no longer read by then.
void RT_HASH_iterate_sorted_table(rt_hash_table* table, rt_hash_visit_fn visit, void* user_data) {
  if (table->comparator == nullptr) {
    ERROR_raise(__FILE__, __LINE__, rt_hash_no_comparator,
                "Asked to sort and iterate with no comparator present.");
  }
  const std::int32_t count = table->key_count;
  if (count == 0) return;
  auto* const records = static_cast<sort_record*>(
      SM_alloc_in_area(rt_hash().area, static_cast<std::int32_t>(count * sizeof(sort_record))));
  std::int32_t filled = 0;
  std::int32_t slot = -1;
  for (rt_hash_entry* entry = next_entry(*table, nullptr, slot); entry != nullptr && filled < count;
       entry = next_entry(*table, entry, slot), ++filled) {
    std::byte* const key = rt_hash_key_of(*table, entry);
    std::memcpy(records[filled].key, key, rt_hash_key_bytes(*table, key));
    std::memcpy(records[filled].data, rt_hash_data_of(entry),
                static_cast<std::size_t>(table->data_size));
  }
  // `key` is the first member of the record, so the address `qsort` passes is also the address of
  // the key. That lets the table's comparator serve for whole records.
  std::qsort(records, static_cast<std::size_t>(filled), sizeof(sort_record), table->comparator);
  const int handler = ERROR_set_escape_handler(free_records, records);
  for (std::int32_t i = 0; i < filled; ++i) {
    if (visit(table, records[i].key, records[i].data, user_data) != 1) break;
  }
  // Cancelled before the free below, or a later raise would free the records a second time.
  ERROR_cancel_handler(handler);
  SM_free(records);
}

void RT_HASH_rewind_table(rt_hash_table* table) {
  table->last_entry = nullptr;
  table->last_slot = -1;
}

void RT_HASH_get_next(rt_hash_table* table, void* key, void* data, int* at_end) {
  // A local copy, so reaching the end leaves the stored position alone: further calls keep
  // answering 1 until a rewind, with `key` and `data` untouched.
  std::int32_t slot = table->last_slot;
  rt_hash_entry* const entry = next_entry(*table, table->last_entry, slot);
  if (entry == nullptr) {
    *at_end = 1;
    return;
  }
  std::byte* const stored = rt_hash_key_of(*table, entry);
  // For string keys the caller's buffer needs room for up to 256 bytes, terminator included.
  std::memcpy(key, stored, rt_hash_key_bytes(*table, stored));
  std::memcpy(data, rt_hash_data_of(entry), static_cast<std::size_t>(table->data_size));
  table->last_entry = entry;
  table->last_slot = slot;
  *at_end = 0;
}

void RT_HASH_ask_3d_ball(rt_hash_table* table, double radius, const double* centre,
                         std::int32_t* count, double** points) {
  *count = 0;
  *points = nullptr;
  // Comes before the type check, so an empty table of any key type answers with no points rather
  // than an error.
  if (table->key_count == 0) return;
  if (table->key_type != rt_hash_double3_key) {
    ERROR_raise(__FILE__, __LINE__, rt_hash_not_3d_keys,
                "RT_HASH_ask_3d_ball called on invalid table type: %d", table->key_type);
  }
  // The array grows by a quarter of the keys, rounded up. For 10 keys the step is 3, so the room
  // goes 3, 6, 9, 12 and four growths cover every key. The table is not empty here, so the step is
  // at least 1.
  const auto step = static_cast<std::int32_t>(std::ceil(0.25 * table->key_count));
  std::int32_t room = 0;
  std::int32_t slot = -1;
  for (rt_hash_entry* entry = next_entry(*table, nullptr, slot); entry != nullptr;
       entry = next_entry(*table, entry, slot)) {
    double key[3];
    std::memcpy(key, rt_hash_key_of(*table, entry), sizeof key);
    // A key at exactly `radius` is kept. If none qualifies, nothing is allocated and `*points`
    // stays null.
    if (distance(key, centre) > radius) continue;
    if (*count == room) {
      room += step;
      *points = static_cast<double*>(SM_realloc_in_area(
          rt_hash().area, *points, static_cast<std::int32_t>(room * 3 * sizeof(double))));
    }
    std::memcpy(*points + 3 * *count, key, sizeof key);
    ++*count;
  }
}

}  // namespace norvu::inline convlib
