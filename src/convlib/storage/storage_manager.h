#pragma once

// The runtime library's general allocator. Blocks come from areas: area 0 holds transient
// storage (one job's scratch, freed in bulk back to a mark, see storage_marks.h), area 1
// persistent storage, and each further area is one that a module created for itself. Every
// misuse is reported as (code, address, extra) through one error hook and the operation then
// answers its failure value; the hook installed by `SM_init_module` raises the code as an error.

#include <cstdint>

namespace norvu::inline convlib {

inline constexpr int sm_error_base = 900;
inline constexpr int sm_error_count = 50;

enum sm_code : std::int32_t {
  sm_ok = 0,
  sm_invalid_address = sm_error_base + 1,
  sm_bad_size = sm_error_base + 2,
  sm_out_of_memory = sm_error_base + 3,
  sm_already_free = sm_error_base + 4,
  sm_bad_mark = sm_error_base + 5,
  sm_bad_trailer = sm_error_base + 6,
  sm_overwritten = sm_error_base + 7,
  sm_free_block = sm_error_base + 8,
  sm_bad_type = sm_error_base + 9,
  sm_persistent_block = sm_error_base + 10,
  sm_transient_block = sm_error_base + 11,
  sm_bad_state = sm_error_base + 12,
  sm_zero_size = sm_error_base + 13,
  sm_corrupted = sm_error_base + 14,
  sm_not_initialised = sm_error_base + 15,
  sm_initialisation_failed = sm_error_base + 16,
  sm_more_transient = sm_error_base + 17,
  sm_more_persistent = sm_error_base + 18,
  sm_free_chain_corrupt = sm_error_base + 19,
  sm_bad_area = sm_error_base + 20,
  sm_system_area = sm_error_base + 21,
  sm_wrong_area = sm_error_base + 22,
  sm_bad_option = sm_error_base + 23,
  sm_assertion_failed = sm_error_base + 24,
  sm_free_disabled = sm_error_base + 25,
  sm_inconsistent_area = sm_error_base + 26,
};

inline constexpr int sm_transient_area = 0;
inline constexpr int sm_persistent_area = 1;
/// Stands for "the area the block names" where an area is asked for.
inline constexpr int sm_any_area = -2;

using sm_error_hook = void (*)(sm_code code, const void* address, std::int32_t extra);

/// Options kept for callers; no operation of the storage manager consults them.
enum sm_option : int { sm_option_c = 0, sm_option_p = 1, sm_option_f = 2 };

/// What `SM_ask_type` answers, and the storage a walk or histogram covers.
enum sm_storage_type : int {
  sm_type_invalid = 0,
  sm_type_persistent = 1,
  sm_type_transient = 2,
  sm_type_null = 3,
  sm_type_all = 4,
};

enum sm_block_state : int { sm_state_allocated = 1, sm_state_free = 2, sm_state_any = 3 };

/// Once per process: the error module, the storage manager with the raising hook, its decoder.
void SM_init_module();
/// The hook of `SM_init_module`: raises the code with its message; out of memory first writes
/// the storage figures to the system log, once per run.
void SM__error_handler(sm_code code, const void* address, std::int32_t extra);
/// True on a first successful initialisation; false when already initialised or when a system
/// pool cannot be made.
bool SM_init(sm_error_hook hook);
sm_error_hook SM_change_error_handler(sm_error_hook hook);

/// Turning option C off turns P and F off too.
void SM_set_option(int option, bool flag);
bool SM_ask_option(int option);
bool SM_ask_check_on_free();
void SM_set_check_on_free();

// A size of 0 answers null without a report; a negative size, or one that does not fit, is 902.
void* SM_alloc(std::int32_t n);
void* SM_alloc_persistent(std::int32_t n);
void* SM_alloc_in_area(int area, std::int32_t n);
/// A block whose address is a multiple of `alignment`, a power of two; not in areas 0 and 1.
void* SM_memalign(int area, std::int32_t alignment, std::int32_t n);
void* SM_calloc(std::int32_t count, std::int32_t size);
void* SM_calloc_persistent(std::int32_t count, std::int32_t size);

/// A null block does nothing.
void SM_free(void* block);
void SM_free_in_area(int area, void* block);

/// A null block allocates, a size of 0 frees and answers null; the block may move.
void* SM_realloc(void* block, std::int32_t n);
void* SM_realloc_persistent(void* block, std::int32_t n);
void* SM_realloc_in_area(int area, void* block, std::int32_t n);
/// As the reallocations, with the bytes past the old length zeroed.
void* SM_crealloc(void* block, std::int32_t count, std::int32_t size);
void* SM_crealloc_persistent(void* block, std::int32_t count, std::int32_t size);

char* SM_string_copy(const char* text);
char* SM_string_copy_persistent(const char* text);
char* SM_string_copy_in_area(int area, const char* text);
/// At most `k` characters, always terminated.
char* SM_string_ncopy(const char* text, std::int32_t k);
char* SM_string_ncopy_persistent(const char* text, std::int32_t k);
/// Grows `text` in its own kind of storage and appends; the result may move.
char* SM_string_append(char* text, const char* tail);
char* SM_string_nappend(char* text, const char* tail, std::int32_t k);

/// A new area whose pool has `name`, or −1 after reporting 903.
int SM_create_area(const char* name, std::int32_t initial_size);
void SM_free_area(int area);
void SM_free_all_in_area(int area);
void SM_enable_general_free(int area, bool flag);
const char* SM_ask_area_name(int area);
int SM_ask_bsm_pool(int area);
/// The next area in use after `area` (−2 starts); −2 at the end.
int SM_next_area(int area);

struct sm_area;
struct sm_list_head;
/// The area's record with its list heads, for inspection, valid until the next
/// `SM_create_area`; null after 920.
const sm_area* SM__ask_area_internal_data(int area, std::int32_t* record_size,
                                          const sm_list_head** heads, std::int32_t* head_count);

/// The usable length: 0 for null, −1 after reporting a free block.
std::int32_t SM_length(const void* block);
sm_storage_type SM_ask_type(const void* block);
/// The owning area; −2 for null, −1 after a report.
int SM_ask_area(const void* block);
bool SM_is_transient(const void* block);

}  // namespace norvu::inline convlib
