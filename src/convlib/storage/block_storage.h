#pragma once

// The block storage manager: large blocks of memory straight from the system, grouped into named
// pools, with every block in one table sorted by address so that any address leads to its block
// and pool. All blocks lie in one reserved range of address space (convlib/platform/
// address_space.h), so that the storage manager can link its blocks by 32-bit offsets.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace norvu::inline convlib {

enum bsm_error : std::int32_t {
  bsm_ok = 0,
  bsm_out_of_memory = 101,   ///< the system refused, the pseudo limit, or backing failed
  bsm_release_failed = 102,  ///< the system could not take the memory back
  bsm_not_a_block = 103,     ///< the address is not the start of a block
  bsm_bad_pool = 104,        ///< invalid pool id, or a system pool where none is allowed
  bsm_no_backing = 106,      ///< no backing callback registered
};

inline constexpr int bsm_default_pool = 0;
inline constexpr int bsm_undo_pool = 1;
inline constexpr std::size_t bsm_megabyte = 1048576;

struct bsm_block_entry {
  std::byte* start;
  std::byte* end;      ///< start + size
  std::byte* backing;  ///< the block's backing copy, set by the backing callback
  void* user;          ///< free for clients
  std::size_t size;
  int pool;
};

struct bsm_statistics {
  std::uint64_t allocations, frees, bytes_in_use, overhead, peak_bytes, watermark;
};

struct bsm_pool_statistics {
  std::uint64_t allocations, frees, bytes, peak_bytes, blocks, peak_blocks, overhead;
};

/// Walks one pool's blocks in address order.
struct bsm_iterator {
  int pool;
  int index;  ///< in the block table; −1 before the first block
  std::byte* start;
  std::size_t size;
};

/// Answers true when it backed the block; it may set the entry's backing handle. `new_block` is 1
/// for a block allocated in a backable pool, 0 for a block of a pool that becomes backable.
using bsm_backing_fn = bool (*)(bsm_block_entry* entry, int new_block);
using bsm_unbacking_fn = void (*)(const bsm_block_entry* entry);
using bsm_monitor_fn = void (*)(int pool);
using bsm_print_fn = int (*)(std::FILE* stream, const char* format, ...);

void BSM_init_module();
void BSM_exit_module();

std::byte* BSM_os_alloc(std::size_t size, bsm_error* error);
bsm_error BSM_os_free(std::byte* address, std::size_t size);

/// A new pool, or −1 when the pool table cannot grow. At most 31 characters of the name are kept.
int BSM_create_pool(const char* name);
bsm_error BSM_free_pool(int pool, bool release);
/// The pool's name, or null for an invalid pool.
const char* BSM_ask_pool_name(int pool);
/// The next pool in use after `pool` (−2 starts); −2 at the end.
int BSM_next_pool(int pool);

std::byte* BSM_alloc(std::size_t size, bsm_error* error);
std::byte* BSM_pool_alloc(int pool, std::size_t size, bsm_error* error);
/// `size` rounded up to whole megabytes (0 gives one), allocated whole; the size lands in `taken`.
std::byte* BSM_alloc_block(std::size_t size, std::size_t* taken, bsm_error* error);
std::byte* BSM_pool_alloc_block(int pool, std::size_t size, std::size_t* taken, bsm_error* error);
bsm_error BSM_free(const void* address);

bool BSM_valid_address(const void* address);
/// The pool of the block holding `address`, with its table index; −1 and −1 when none does.
int BSM_pool_locate(const void* address, int* index);
const bsm_block_entry* BSM__pool_locate_block_p(const void* address);

void BSM_ask_statistics(bsm_statistics* record);
bsm_error BSM_ask_pool_statistics(int pool, bsm_pool_statistics* record);

bsm_error BSM_pool_init_iterator(int pool, bsm_iterator* iterator);
bool BSM_pool_next_iterator(bsm_iterator* iterator);

void BSM__register_undo_functions(bsm_backing_fn backing, bsm_unbacking_fn unbacking);
bsm_error BSM_set_pool_backable(int pool);
bool BSM_is_pool_backable(int pool);

/// Calls `function` for every block in table order; answers the number of blocks.
int BSM__for_all_blocks(void (*function)(const bsm_block_entry* entry, void* data), void* data);
void* BSM_ask_block_user_ptr(int pool, int index);
void BSM_set_block_user_ptr(int pool, int index, void* value);

bsm_monitor_fn BSM_register_monitor(bsm_monitor_fn monitor);
/// Answers the watermark before the call; it becomes the bytes now in use.
std::uint64_t BSM_reset_watermark();

void BSM_print_statistics();
void BSM_custom_print_statistics(std::FILE* stream, bsm_print_fn print);

}  // namespace norvu::inline convlib
