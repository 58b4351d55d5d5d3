#pragma once

// Hash tables from keys of seven fixed types to fixed-size data of five types. Keys and data are
// copied in and out; all memory comes from the storage area "RT_HASH_AREA". A table doubles its
// slots when its searches have grown too long. Refused operations raise an error (1470000 ..
// 1474999) and leave the table as it was.

#include <cstdint>

namespace norvu::inline convlib {

enum rt_hash_key_type : std::int32_t {
  rt_hash_string_key = 0,   ///< up to 255 characters
  rt_hash_integer_key = 1,  ///< std::int32_t
  rt_hash_float3_key = 2,   ///< three floats, equal within a tolerance
  rt_hash_double3_key = 3,  ///< three doubles, equal within a tolerance
  rt_hash_pointer_key = 4,  ///< a pointer
  rt_hash_tag_key = 5,      ///< std::uint32_t
  rt_hash_tag4_key = 6,     ///< four std::uint32_t
};

enum rt_hash_data_type : std::int32_t {
  rt_hash_integer_data = 0,
  rt_hash_tag_data = 1,
  rt_hash_float3_data = 2,
  rt_hash_double3_data = 3,
  rt_hash_pointer_data = 4,
};

enum rt_hash_code : std::int32_t {
  rt_hash_error_base = 1470000,
  rt_hash_cannot_create = rt_hash_error_base + 1,
  rt_hash_cannot_delete = rt_hash_error_base + 2,
  rt_hash_existing_key = rt_hash_error_base + 3,
  rt_hash_missing_key = rt_hash_error_base + 4,
  rt_hash_corrupt_table = rt_hash_error_base + 5,
  rt_hash_valid_table = rt_hash_error_base + 6,  ///< the answer of the statistics reports
  rt_hash_key_too_long = rt_hash_error_base + 7,
  rt_hash_no_comparator = rt_hash_error_base + 8,
  rt_hash_not_initialised = rt_hash_error_base + 9,
  rt_hash_not_3d_keys = rt_hash_error_base + 10,
};

enum rt_hash_where : int { rt_hash_to_stdout = 0, rt_hash_to_log = 1 };

struct rt_hash_table;

/// 0 when the keys are equal; for sorting, the order of the two keys.
using rt_hash_comparator = int (*)(const void* a, const void* b);
/// Called for each entry that leaves the table by deletion, with copies of key and data.
using rt_hash_delete_fn = void (*)(rt_hash_table* table, const void* key, const void* data,
                                   void* user_data);
/// Answers 1 to go on with the walk.
using rt_hash_visit_fn = int (*)(rt_hash_table* table, const void* key, const void* data,
                                 void* user_data);

void RT_HASH_init_module();

/// Slots for `expected_keys` at `desired_comparisons` keys a slot; both must be at least 1.
rt_hash_table* RT_HASH_create_table(int key_type, int data_type, rt_hash_comparator comparator,
                                    rt_hash_delete_fn on_delete, void* user_data,
                                    std::int32_t expected_keys, std::int32_t desired_comparisons);
void RT_HASH_delete_table(rt_hash_table* table);

void RT_HASH_add_key(rt_hash_table* table, const void* key, const void* data);
void RT_HASH_add_key_quietly(rt_hash_table* table, const void* key, const void* data);
void RT_HASH_change_data(rt_hash_table* table, const void* key, const void* data);
void RT_HASH_delete_key(rt_hash_table* table, const void* key);
void RT_HASH_delete_key_quietly(rt_hash_table* table, const void* key);
int RT_HASH_is_key_present(rt_hash_table* table, const void* key);
/// 1 with a copy of the data, or 0 with `data` untouched.
int RT_HASH_find_key(rt_hash_table* table, const void* key, void* data);

/// The visit may delete the entry it is given.
void RT_HASH_iterate_table(rt_hash_table* table, rt_hash_visit_fn visit, void* user_data);
/// In the comparator's order; the comparator gets pointers to records that begin with the key.
void RT_HASH_iterate_sorted_table(rt_hash_table* table, rt_hash_visit_fn visit, void* user_data);

/// A walk by `RT_HASH_get_next` holds while the table does not change.
void RT_HASH_rewind_table(rt_hash_table* table);
void RT_HASH_get_next(rt_hash_table* table, void* key, void* data, int* at_end);

int RT_HASH_ask_key_type(const rt_hash_table* table);
int RT_HASH_ask_data_type(const rt_hash_table* table);
std::int32_t RT_HASH_ask_number_of_keys(const rt_hash_table* table);

/// The keys within `radius` of `centre`, three doubles each, in an array the caller frees with
/// `SM_free`; for tables of three-double keys only.
void RT_HASH_ask_3d_ball(rt_hash_table* table, double radius, const double* centre,
                         std::int32_t* count, double** points);

int RT_HASH_print_statistics(rt_hash_table* table, int where, int detail);
int RT_HASH_print_all_statistics(int where, int detail);

}  // namespace norvu::inline convlib
