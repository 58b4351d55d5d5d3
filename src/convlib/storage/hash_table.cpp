/*
 * Creates, fills, searches and deletes the tables. A slot array holds the heads of singly linked
 * chains, and the keyed operations start with `search`, which also counts accesses and
 * comparisons. Most then end in `tune`, which uses those counts to decide whether `rehash` should
 * double the slots. Entries are relinked and never moved in memory, so a rehash changes chains but
 * not entry addresses. Tables are linked through `older` into the module's list from creation to
 * deletion.
 */
#include <cmath>
#include <cstring>
#include <new>

#include "convlib/error/error.h"
#include "convlib/storage/hash_record.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

namespace {

// Indexed by `rt_hash_key_type`, so the order must follow the enum. For strings, 256 is the upper
// bound of 255 characters and a terminator; an entry takes only what its string needs.
constexpr std::int32_t key_sizes[] = {256, 4, 12, 24, 8, 4, 16};
constexpr std::int32_t data_sizes[] = {4, 4, 12, 24, 8};
// Keeps the byte size of a slot array within a signed 32-bit integer: with 8-byte pointers,
// 268435455 slots take 2147483640 bytes.
constexpr std::int32_t most_slots = 0x7fffffff / static_cast<std::int32_t>(sizeof(void*));
/// Slots beyond this many per key cannot shorten chains any further; keys with one hash code
/// would otherwise double the slots until memory ends.
constexpr std::int32_t slots_per_key_limit = 8;

// Holding the link lets `remove` unhook an entry without walking the chain again, whether it is
// the first or a later one. The result is good only until the slots or the chain change.
struct search_result {
  rt_hash_entry** link;  ///< the link that points to the entry, or to the end of its chain
  rt_hash_entry* entry;  ///< null when the key is missing
};

rt_hash_entry** new_slots(std::int32_t count) {
  using slot = rt_hash_entry*;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the slots are pointers, so their size is meant
  const auto bytes = static_cast<std::int32_t>(count * sizeof(slot));
  void* const block = SM_alloc_in_area(rt_hash().area, bytes);
  // Zeroed so that every chain starts out empty.
  std::memset(block, 0, static_cast<std::size_t>(bytes));
  return static_cast<rt_hash_entry**>(block);
}

search_result search(rt_hash_table& table, const void* key) {
  // Raises for an overlong string before the counters are touched.
  rt_hash_check_key(table, key);
  rt_hash_entry** link = &table.slots[rt_hash_slot_of(table, rt_hash_key_code(table, key))];
  // One access per search and one comparison per entry looked at, so their quotient is the average
  // number of entries a search has to examine.
  ++table.total_accesses;
  for (; *link != nullptr; link = &(*link)->next) {
    ++table.total_comparisons;
    if (rt_hash_keys_equal(table, rt_hash_key_of(table, *link), key)) return {link, *link};
  }
  return {link, nullptr};
}

void rehash(rt_hash_table& table) {
  const std::int32_t old_count = table.slot_count;
  rt_hash_entry** const old_slots = table.slots;
  // Allocated first: running out of memory raises, and the table must stay as it was.
  rt_hash_entry** const grown = new_slots(2 * old_count);
  table.rehashing = true;
  table.slots = grown;
  // Must be set before the entries are placed, because `rt_hash_slot_of` reads it.
  table.slot_count = 2 * old_count;
  // The old slot numbers mean nothing in the new array, so a walk by `RT_HASH_get_next` starts
  // over.
  table.last_entry = nullptr;
  table.last_slot = -1;
  for (std::int32_t slot = 0; slot < old_count; ++slot) {
    for (rt_hash_entry* entry = old_slots[slot]; entry != nullptr;) {
      // Saved first, as the entry's link is overwritten when it goes to the head of its new chain.
      rt_hash_entry* const next = entry->next;
      rt_hash_entry*& head =
          table
              .slots[rt_hash_slot_of(table, rt_hash_key_code(table, rt_hash_key_of(table, entry)))];
      entry->next = head;
      head = entry;
      entry = next;
    }
  }
  SM_free(old_slots);
  // The old figures describe the old chains; starting from zero lets `tune` judge the new ones.
  table.total_comparisons = 0;
  table.total_accesses = 0;
  table.times_exceeded = 0;
  table.rehashing = false;
  ++table.times_rehashed;
}

void tune(rt_hash_table& table) {
  // During a walk the slots must not be replaced, and without accesses there is no average to
  // take.
  if (table.rehashing || table.walks > 0 || table.total_accesses == 0) return;
  const std::int64_t average = table.total_comparisons / table.total_accesses;
  // Up to twice the desired figure is tolerated. With 2 desired, a whole-number average of 4
  // passes and 5 counts as exceeded.
  if (average <= 2 * std::int64_t{table.desired_comparisons}) return;
  // The first seven excesses are only counted; from the eighth on the table may grow. They need
  // not be consecutive, since only a rehash clears the count.
  if (++table.times_exceeded <= 7) return;
  // The first test keeps the doubled count within `most_slots`. By the second, a table of 10 keys
  // may still double at 80 slots but not at 81.
  if (table.slot_count > most_slots / 2 ||
      table.slot_count > slots_per_key_limit * std::int64_t{table.key_count}) {
    return;
  }
  rehash(table);
}

// Does not look for an equal key, so callers must have searched first. An entry for the string
// "abc" with pointer data takes 8 + 8 + 4 = 20 bytes on a 64-bit platform.
void insert(rt_hash_table& table, const void* key, const void* data) {
  const std::size_t key_bytes = rt_hash_key_bytes(table, key);
  const auto size = static_cast<std::int32_t>(sizeof(rt_hash_entry) + table.data_size + key_bytes);
  // Allocated before anything is linked or counted, so a raise here leaves the table unchanged.
  auto* const entry = static_cast<rt_hash_entry*>(SM_alloc_in_area(rt_hash().area, size));
  std::memcpy(rt_hash_data_of(entry), data, static_cast<std::size_t>(table.data_size));
  std::memcpy(rt_hash_key_of(table, entry), key, key_bytes);
  rt_hash_entry*& head = table.slots[rt_hash_slot_of(table, rt_hash_key_code(table, key))];
  entry->next = head;
  head = entry;
  ++table.key_count;
  // Comes last because a rehash frees the slot array that `head` refers to.
  tune(table);
}

// Only the data is overwritten. The stored key stays, even where the given one was equal merely
// within a tolerance, and the delete function is not called for the old data.
void replace(rt_hash_table& table, rt_hash_entry* entry, const void* data) {
  std::memcpy(rt_hash_data_of(entry), data, static_cast<std::size_t>(table.data_size));
  tune(table);
}

void tell_deletion(rt_hash_table& table, rt_hash_entry* entry) {
  if (table.on_delete == nullptr) return;
  rt_hash_copy copy;
  rt_hash_copy_out(table, entry, copy);
  table.on_delete(&table, copy.key.data(), copy.data.data(), table.user_data);
}

void remove(rt_hash_table& table, const search_result& found) {
  *found.link = found.entry->next;
  // The entry is about to be freed. `last_slot` is kept, so the next `RT_HASH_get_next` goes on
  // from the following slot.
  if (table.last_entry == found.entry) table.last_entry = nullptr;
  // Called after unhooking, so the delete function no longer finds the key, and before the free,
  // so there is still something to copy.
  tell_deletion(table, found.entry);
  SM_free(found.entry);
  --table.key_count;
  tune(table);
}

}  // namespace

rt_hash_table* RT_HASH_create_table(int key_type, int data_type, rt_hash_comparator comparator,
                                    rt_hash_delete_fn on_delete, void* user_data,
                                    std::int32_t expected_keys, std::int32_t desired_comparisons) {
  rt_hash_module& module = rt_hash();
  if (!module.initialised) {
    ERROR_raise(__FILE__, __LINE__, rt_hash_not_initialised,
                "RT_HASH has not been initialized. Need to call RT_HASH_init_module");
  }
  if (key_type < rt_hash_string_key || key_type > rt_hash_tag4_key) {
    ERROR_internal(__FILE__, __LINE__, "Bad key type %d", key_type);
  }
  if (data_type < rt_hash_integer_data || data_type > rt_hash_pointer_data) {
    ERROR_internal(__FILE__, __LINE__, "Bad data type %d", data_type);
  }
  if (expected_keys < 1 || desired_comparisons < 1) {
    ERROR_internal(__FILE__, __LINE__, "Bad table size: %d keys at %d comparisons", expected_keys,
                   desired_comparisons);
  }
  // Rounded up: 10 keys at 3 comparisons get 4 slots. Since both numbers are at least 1, the
  // result is too.
  const auto slots = static_cast<std::int32_t>(
      std::ceil(static_cast<double>(expected_keys) / desired_comparisons));
  if (slots > most_slots) {
    ERROR_internal(__FILE__, __LINE__, "Bad table size: %d keys at %d comparisons", expected_keys,
                   desired_comparisons);
  }
  void* const block = SM_alloc_in_area(module.area, sizeof(rt_hash_table));
  // The empty braces zero the counters, `walks` and `last_entry`; below, only members that need
  // another value are set.
  auto* const table = new (block) rt_hash_table{};
  table->key_type = static_cast<rt_hash_key_type>(key_type);
  table->key_size = key_sizes[key_type];
  table->data_type = static_cast<rt_hash_data_type>(data_type);
  table->data_size = data_sizes[data_type];
  table->comparator = comparator;
  table->on_delete = on_delete;
  table->user_data = user_data;
  table->desired_comparisons = desired_comparisons;
  table->slot_count = slots;
  table->slots = new_slots(slots);
  table->last_slot = -1;
  // Linked in only after the slots exist, so the list never shows a table without them.
  table->older = module.newest;
  module.newest = table;
  return table;
}

void RT_HASH_delete_table(rt_hash_table* table) {
  for (std::int32_t slot = 0; slot < table->slot_count; ++slot) {
    for (rt_hash_entry* entry = table->slots[slot]; entry != nullptr;) {
      rt_hash_entry* const next = entry->next;
      // The slots still hold their old links at this point, so the delete function must leave this
      // table alone.
      tell_deletion(*table, entry);
      SM_free(entry);
      entry = next;
    }
  }
  SM_free(table->slots);
  // Following the address of each link treats the newest table like any other: whichever link
  // points to this table is redirected to the next older one.
  rt_hash_table** link = &rt_hash().newest;
  while (*link != nullptr && *link != table) link = &(*link)->older;
  if (*link != nullptr) *link = table->older;
  SM_free(table);
}

void RT_HASH_add_key(rt_hash_table* table, const void* key, const void* data) {
  const search_result found = search(*table, key);
  if (found.entry != nullptr) {
    // Does not return, so `insert` is reached only for a new key.
    rt_hash_key_error(*table, rt_hash_existing_key, "add key", "existing key", key);
  }
  insert(*table, key, data);
}

void RT_HASH_add_key_quietly(rt_hash_table* table, const void* key, const void* data) {
  const search_result found = search(*table, key);
  if (found.entry != nullptr) {
    replace(*table, found.entry, data);
  } else {
    insert(*table, key, data);
  }
}

void RT_HASH_change_data(rt_hash_table* table, const void* key, const void* data) {
  const search_result found = search(*table, key);
  if (found.entry == nullptr) {
    rt_hash_key_error(*table, rt_hash_missing_key, "change data", "missing key", key);
  }
  replace(*table, found.entry, data);
}

void RT_HASH_delete_key(rt_hash_table* table, const void* key) {
  const search_result found = search(*table, key);
  if (found.entry == nullptr) {
    rt_hash_key_error(*table, rt_hash_missing_key, "delete key", "missing key", key);
  }
  remove(*table, found);
}

void RT_HASH_delete_key_quietly(rt_hash_table* table, const void* key) {
  // Remembered so that a search for a missing key leaves no trace in the averages that `tune`
  // works from.
  const std::int64_t comparisons = table->total_comparisons;
  const std::int64_t accesses = table->total_accesses;
  const search_result found = search(*table, key);
  if (found.entry != nullptr) {
    remove(*table, found);
  } else {
    table->total_comparisons = comparisons;
    table->total_accesses = accesses;
  }
}

int RT_HASH_is_key_present(rt_hash_table* table, const void* key) {
  const search_result found = search(*table, key);
  // A mere question can lead to a rehash too, which rewinds a walk by `RT_HASH_get_next`.
  // `found.entry` is still good afterwards, as entries keep their addresses.
  tune(*table);
  return found.entry != nullptr ? 1 : 0;
}

int RT_HASH_find_key(rt_hash_table* table, const void* key, void* data) {
  const search_result found = search(*table, key);
  if (found.entry != nullptr) {
    std::memcpy(data, rt_hash_data_of(found.entry), static_cast<std::size_t>(table->data_size));
  }
  tune(*table);
  return found.entry != nullptr ? 1 : 0;
}

int RT_HASH_ask_key_type(const rt_hash_table* table) {
  return table->key_type;
}

int RT_HASH_ask_data_type(const rt_hash_table* table) {
  return table->data_type;
}

std::int32_t RT_HASH_ask_number_of_keys(const rt_hash_table* table) {
  return table->key_count;
}

}  // namespace norvu::inline convlib
