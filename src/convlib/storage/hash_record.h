#pragma once

// The hash tables' records, shared by their files. An entry is one block of the area: the link
// to the next entry of its slot, then the data, then the key (for a string key only its
// characters and terminator).

#include <array>
#include <cstddef>

#include "convlib/storage/hash_table.h"

namespace norvu::inline convlib {

struct rt_hash_entry {
  rt_hash_entry* next;
};

struct rt_hash_table {
  rt_hash_key_type key_type;
  std::int32_t key_size;
  rt_hash_data_type data_type;
  std::int32_t data_size;
  rt_hash_comparator comparator;
  rt_hash_delete_fn on_delete;
  void* user_data;
  std::int32_t desired_comparisons;
  std::int64_t total_comparisons;
  std::int64_t total_accesses;
  std::int32_t times_exceeded;
  std::int32_t slot_count;
  std::int32_t key_count;
  rt_hash_entry** slots;
  rt_hash_entry* last_entry;  ///< of `RT_HASH_get_next`
  std::int32_t last_slot;     ///< −1: rewound
  bool rehashing;
  std::int32_t walks;  ///< walks under way, during which the slots must stay as they are
  std::int32_t times_rehashed;
  rt_hash_table* older;  ///< in the module's list of tables, newest first
};

inline constexpr std::int32_t rt_hash_longest_string = 255;
inline constexpr std::size_t rt_hash_largest_key = 256;
inline constexpr std::size_t rt_hash_largest_data = 24;

/// Room for a copy of any key or data.
struct rt_hash_copy {
  alignas(double) std::array<std::byte, rt_hash_largest_key> key;
  alignas(double) std::array<std::byte, rt_hash_largest_data> data;
};

struct rt_hash_module {
  bool initialised = false;
  int area = -1;
  rt_hash_table* newest = nullptr;
};

rt_hash_module& rt_hash();

inline std::byte* rt_hash_data_of(rt_hash_entry* entry) {
  return reinterpret_cast<std::byte*>(entry) + sizeof(rt_hash_entry);
}
inline std::byte* rt_hash_key_of(const rt_hash_table& table, rt_hash_entry* entry) {
  return rt_hash_data_of(entry) + table.data_size;
}

/// The bytes a key takes in an entry.
std::size_t rt_hash_key_bytes(const rt_hash_table& table, const void* key);
std::uint32_t rt_hash_key_code(const rt_hash_table& table, const void* key);
bool rt_hash_keys_equal(const rt_hash_table& table, const void* stored, const void* given);
std::int32_t rt_hash_slot_of(const rt_hash_table& table, std::uint32_t code);
/// Copies an entry's key and data out.
void rt_hash_copy_out(const rt_hash_table& table, rt_hash_entry* entry, rt_hash_copy& copy);

/// Raises the key error `code` naming the operation, the problem and the key.
[[noreturn]] void rt_hash_key_error(const rt_hash_table& table, rt_hash_code code,
                                    const char* operation, const char* problem, const void* key);
/// Refuses a string key longer than 255 characters.
void rt_hash_check_key(const rt_hash_table& table, const void* key);

}  // namespace norvu::inline convlib
