/*
 * Prints what is known about one table or all of them, to standard output or the log. Both public
 * functions check the destination and hand each table to `print_table`, which adds sections as
 * `detail` rises: the record, then the chain lengths, then the entries themselves. All text goes
 * through the local `print`, the one place that chooses between the two destinations. The tables
 * are only read.
 */
#include <cstdarg>
#include <cstring>

#include "convlib/error/error.h"
#include "convlib/storage/hash_record.h"
#include "convlib/storage/storage_statistics.h"

namespace norvu::inline convlib {

namespace {

// The attribute makes the compiler check the arguments against the format. It stands on a separate
// declaration because GCC does not accept it in this position on a definition.
void print(int where, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(int where, const char* format, ...) {
  // The arguments travel on as a `va_list`, which is why both branches call the `v` form of their
  // printing function.
  va_list arguments;
  va_start(arguments, format);
  if (where == rt_hash_to_stdout) {
    std::vprintf(format, arguments);
  } else {
    ERROR_vlprintf(format, arguments);
  }
  va_end(arguments);
}

// Stored keys and data are raw bytes that may be unaligned for their type, so they are copied into
// a typed array before printing. The array's type sets how many bytes are read.
template <typename Item, std::size_t count>
void load(const void* bytes, Item (&items)[count]) {
  std::memcpy(items, bytes, sizeof items);
}

void print_key(int where, const rt_hash_table& table, const void* key) {
  std::int32_t i[1];
  std::uint32_t u[4];
  float f[3];
  double d[3];
  void* p[1];
  // Each format ends in a comma and no newline, because `print_data` finishes the line. The comma
  // operator in the cases makes sure the copy is done before its values are passed on.
  switch (table.key_type) {
    // Printed straight from the entry, which works because the terminator is stored with the
    // characters.
    case rt_hash_string_key: print(where, "Key = %s, ", static_cast<const char*>(key)); break;
    case rt_hash_integer_key:
    case rt_hash_tag_key: load(key, i), print(where, "Key = %d, ", i[0]); break;
    case rt_hash_float3_key:
      load(key, f), print(where, "Key = (%f,%f,%f), ", f[0], f[1], f[2]);
      break;
    case rt_hash_double3_key:
      load(key, d), print(where, "Key = (%g,%g,%g), ", d[0], d[1], d[2]);
      break;
    case rt_hash_pointer_key: load(key, p), print(where, "Key = 0x%p, ", p[0]); break;
    case rt_hash_tag4_key:
      load(key, u);
      print(where, "Key = (%d,%d,%d,%d), ", static_cast<int>(u[0]), static_cast<int>(u[1]),
            static_cast<int>(u[2]), static_cast<int>(u[3]));
      break;
    // `RT_HASH_create_table` refuses types outside the enum, so this branch shows that the record
    // was changed by something else.
    default: print(where, "Key has INVALID TYPE: %d, ", table.key_type);
  }
}

void print_data(int where, const rt_hash_table& table, const void* data) {
  std::int32_t i[1];
  std::uint32_t u[1];
  float f[3];
  double d[3];
  void* p[1];
  // The data type is independent of the key type, so any of these endings can follow any key.
  switch (table.data_type) {
    case rt_hash_integer_data: load(data, i), print(where, " Data = %d\n", i[0]); break;
    case rt_hash_tag_data: load(data, u), print(where, " Data = %u\n", u[0]); break;
    case rt_hash_float3_data:
      load(data, f), print(where, "Data = (%f,%f,%f)\n", f[0], f[1], f[2]);
      break;
    case rt_hash_double3_data:
      load(data, d), print(where, "Data = (%g,%g,%g)\n", d[0], d[1], d[2]);
      break;
    case rt_hash_pointer_data: load(data, p), print(where, "Data = 0x%p\n", p[0]); break;
    default: print(where, "Data has INVALID TYPE: %d\n", table.data_type);
  }
}

void print_record(int where, const rt_hash_table& table) {
  print(where, "Table resides at 0x%p\n", static_cast<const void*>(&table));
  print(where, "Key type = %d, key size = %d\n", table.key_type, table.key_size);
  print(where, "Data type = %d, data size = %d\n", table.data_type, table.data_size);
  print(where, "Desired comparisons = %d\n", table.desired_comparisons);
  print(where, "Total comparisons = %d\n", static_cast<int>(table.total_comparisons));
  print(where, "Total accesses = %d\n", static_cast<int>(table.total_accesses));
  // A new table and one just rehashed have no accesses, and the test avoids dividing by zero. The
  // division drops the remainder: 7 comparisons over 4 accesses print as 1.
  if (table.total_accesses > 0) {
    print(where, "Average comparisons = %d\n",
          static_cast<int>(table.total_comparisons / table.total_accesses));
  }
  print(where, "Number of times variance exceeded = %d\n", table.times_exceeded);
  print(where, "Number of slots = %d\n", table.slot_count);
  print(where, "Number of active keys = %d\n", table.key_count);
  print(where, "Rehashing ? %d\n", table.rehashing ? 1 : 0);
  print(where, "Times rehashed = %d\n", table.times_rehashed);
  print(where, "Last slot returned in 'get_next' = %d\n", table.last_slot);
  print(where, "Last slot node in 'get_next' = 0x%p\n", static_cast<void*>(table.last_entry));
}

void print_chains(int where, const rt_hash_table& table) {
  std::int32_t active = 0;
  std::int32_t longest = 0;
  for (std::int32_t slot = 0; slot < table.slot_count; ++slot) {
    std::int32_t length = 0;
    for (const rt_hash_entry* entry = table.slots[slot]; entry != nullptr; entry = entry->next) {
      ++length;
    }
    // Empty slots get no line and do not count as active, so the average below describes only
    // chains that exist.
    if (length == 0) continue;
    print(where, "Slot %d has %d keys\n", slot, length);
    ++active;
    longest = std::max(longest, length);
  }
  // With 10 keys in 4 active slots the average prints as 10 / 4 = 2. A table without entries has
  // no active slot and prints 0 instead of dividing by it.
  print(where,
        "Number of slots = %d, Number of active slots = %d\nLongest chain = %d, Average chain "
        "over active slots = %d\n",
        table.slot_count, active, longest, active == 0 ? 0 : table.key_count / active);
}

void print_entries(int where, const rt_hash_table& table) {
  for (std::int32_t slot = 0; slot < table.slot_count; ++slot) {
    for (rt_hash_entry* entry = table.slots[slot]; entry != nullptr; entry = entry->next) {
      // The key is printed first although the data lies before it in the entry, since the data's
      // format holds the newline.
      print_key(where, table, rt_hash_key_of(table, entry));
      print_data(where, table, rt_hash_data_of(entry));
    }
  }
}

// A `detail` of 0 gives the record alone, 1 adds the chains, and every other value, negative ones
// included, prints the entries too.
void print_table(const rt_hash_table& table, int where, int detail) {
  print_record(where, table);
  if (detail == 0) return;
  print_chains(where, table);
  if (detail == 1) return;
  print_entries(where, table);
}

}  // namespace

int RT_HASH_print_statistics(rt_hash_table* table, int where, int detail) {
  // Checked here because `print` sends anything that is not `rt_hash_to_stdout` to the log, so a
  // bad value would otherwise pass unnoticed.
  if (where != rt_hash_to_stdout && where != rt_hash_to_log) {
    ERROR_internal(__FILE__, __LINE__, "RT_HASH_print_statistics passed bad where %d", where);
  }
  print_table(*table, where, detail);
  // A fixed answer, not the result of examining the table.
  return rt_hash_valid_table;
}

int RT_HASH_print_all_statistics(int where, int detail) {
  if (where != rt_hash_to_stdout && where != rt_hash_to_log) {
    ERROR_internal(__FILE__, __LINE__, "RT_HASH_print_all_statistics passed bad where %d", where);
  }
  print(where, "\n\n-------------------RT_HASH--------------------------\n");
  print(where, "RT_HASH statistics for all currently defined tables.\n");
  print(where, "-------------------RT_HASH--------------------------\n");
  sm_statistics figures{};
  // These figures cover the whole area, which means the entries, slot arrays and records of all
  // tables together.
  SM_ask_area_statistics(rt_hash().area, &figures);
  print(where,
        "\nRT_HASH Storage Manager usage: Maximum bytes in use: %d, Current bytes in use: %d\n",
        figures.persistent.peak_bytes_in_use, figures.persistent.bytes_in_use);
  // The list runs from the newest table to the oldest, so number 1 is the latest one created and a
  // table's number changes as others come and go.
  int number = 0;
  for (const rt_hash_table* table = rt_hash().newest; table != nullptr; table = table->older) {
    print(where, "\n\nTable number: %d.\n", ++number);
    print_table(*table, where, detail);
  }
  return rt_hash_valid_table;
}

}  // namespace norvu::inline convlib
