/*
 * Sets up the hash module and words its errors. `RT_HASH_init_module` has to run before a table is
 * created: it makes the storage area the tables allocate from and registers the texts for the
 * module's error codes. The state lives in the one object that `rt_hash` returns. The table
 * operations call `rt_hash_check_key` before a search and `rt_hash_key_error` when a key is
 * unexpectedly present or missing.
 */
#include <cstring>

#include "convlib/error/error.h"
#include "convlib/storage/hash_record.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

namespace {

// The numbers repeat the values of `rt_hash_code`, base + 1 to base + 10, so the two lists must be
// changed together.
constexpr error_message_row decoder_texts[] = {
    {1470001, "RT_HASH can not create hash table"},
    {1470002, "RT_HASH can not delete hash table"},
    {1470003, "RT_HASH asked to add an existing key"},
    {1470004, "RT_HASH asked about missing key"},
    {1470005, "RT_HASH has a corrupt table"},
    {1470006, "RT_HASH has a valid table"},
    {1470007, "RT_HASH string key is too long"},
    {1470008, "RT_HASH table missing comparator"},
    {1470009, "RT_HASH module not initialized"},
    {1470010, "RT_HASH table does not have 3DVEC keys"},
    {0, nullptr},
};

// Taking the array by reference keeps its length in the type, so `sizeof items` is the size of the
// whole array and not of a pointer.
template <typename Item, std::size_t count>
void load(const void* key, Item (&items)[count]) {
  std::memcpy(items, key, sizeof items);
}

}  // namespace

rt_hash_module& rt_hash() {
  // Constructed on the first call, so the state can be read before initialisation; `initialised`
  // is then false and the list of tables empty.
  static rt_hash_module module;
  return module;
}

void RT_HASH_init_module() {
  rt_hash_module& module = rt_hash();
  if (module.initialised) return;
  SM_init_module();
  module.area = SM_create_area("RT_HASH_AREA", 1024);
  ERROR_register_decoder_fn(rt_hash_error_base, error_block_size, ERROR_decode_in_table,
                            decoder_texts);
  // Set last, so that an initialisation cut short by a raise does not count as done.
  module.initialised = true;
}

void rt_hash_check_key(const rt_hash_table& table, const void* key) {
  if (table.key_type != rt_hash_string_key) return;
  const auto* text = static_cast<const char*>(key);
  // Looks at no more than 256 characters to decide: a length of 255 passes, 256 is refused.
  if (strnlen(text, rt_hash_longest_string + 1) > rt_hash_longest_string) {
    ERROR_raise(__FILE__, __LINE__, rt_hash_key_too_long, "Key %s too long", text);
  }
}

void rt_hash_key_error(const rt_hash_table& table, rt_hash_code code, const char* operation,
                       const char* problem, const void* key) {
  // The cases have no `break` because `ERROR_raise` does not come back. Numeric keys are copied
  // into typed locals first, since `key` is only a run of bytes.
  switch (table.key_type) {
    case rt_hash_string_key:
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s %s", operation, problem,
                  static_cast<const char*>(key));
    case rt_hash_integer_key: {
      std::int32_t value[1];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s %d", operation, problem, value[0]);
    }
    case rt_hash_float3_key: {
      float value[3];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s (%f,%f,%f)", operation, problem,
                  value[0], value[1], value[2]);
    }
    case rt_hash_double3_key: {
      double value[3];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s (%g,%g,%g)", operation, problem,
                  value[0], value[1], value[2]);
    }
    case rt_hash_pointer_key: {
      void* value[1];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s 0x%p", operation, problem,
                  value[0]);
    }
    case rt_hash_tag_key: {
      std::uint32_t value[1];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s %u", operation, problem, value[0]);
    }
    default: {
      std::uint32_t value[4];
      load(key, value);
      ERROR_raise(__FILE__, __LINE__, code, "Asked to %s for %s (%u,%u,%u,%u)", operation, problem,
                  value[0], value[1], value[2], value[3]);
    }
  }
}

}  // namespace norvu::inline convlib
