#pragma once

// The storage manager's heap layout and state, shared by its files.
//
// A block of total size T (a multiple of 8, at least 16) is a header word, the payload and a
// trailer word; the caller's pointer p lies just behind the header. An allocated block has
// header −n (the size asked for) and trailer −345678 − area; a free block has header = trailer
// = T − 8 and holds its list links {next, previous} in its first two payload words. A chunk,
// one BSM block, starts and ends with a guard word, so that a block's neighbours are found by
// the words around it. Links are 32-bit offsets into the reserved range of address space.

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "convlib/platform/address_space.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

using sm_word = std::int32_t;
using sm_link = std::uint32_t;  ///< offset from the range's base; 0 is none

inline constexpr sm_word sm_guard = -234567;
inline constexpr sm_word sm_trailer_base = -345678;
inline constexpr int sm_list_count = 34;
inline constexpr int sm_large_list = 33;
inline constexpr int sm_small_lists = 32;
inline constexpr std::int32_t sm_megabyte = 1048576;
/// Bytes from a chunk's start to its first caller's pointer.
inline constexpr std::int32_t sm_chunk_prefix = 8;
inline constexpr std::int32_t sm_mark_record_size = 12;

/// A list head is linked like a block: its own address is its node.
struct sm_list_head {
  sm_link next;
  sm_link previous;
};

struct sm_area {
  sm_list_head* lists = nullptr;  ///< `sm_list_count` heads in BSM memory
  std::int32_t peak_in_use = 0;
  std::int32_t in_use = 0;
  std::int32_t with_overhead = 0;
  std::int32_t allocations = 0;
  std::int32_t frees = 0;
  int pool = -1;
  std::int32_t uncounted_overhead = 0;  ///< the transient link words
  int index = 0;
  std::int32_t initial_extension = 0;  ///< 0: grows by whole megabytes
  std::int32_t extension = 0;
  std::int32_t whole_free_chunks = 0;
  bool in_use_flag = false;
  bool transient = false;
  bool general_free = false;
};

struct sm_state {
  bool initialised = false;
  bool initialisation_failed = false;
  sm_error_hook hook = nullptr;
  bool options[3] = {};
  bool check_on_free = false;
  std::int32_t link_size = 8;  ///< the transient link words at the end of each transient block
  sm_link chain_head = 0;      ///< the newest transient block
  sm_link mark_list = 0;       ///< the newest mark's record
  std::int32_t mark_counter = 0;
  std::byte* head_supply = nullptr;  ///< where list-head arrays are cut from
  std::size_t head_supply_left = 0;
  bool out_of_space_reported = false;
  std::vector<sm_area> areas;
};

extern sm_state sm_module;
inline sm_state& sm() {
  return sm_module;
}

/// The base of the reserved range, from which links count; set by `SM_init`.
extern std::byte* sm_base;

void sm_report(sm_code code, const void* address, std::int32_t extra);

/// Sets the options from the text of "SM_OPTIONS": "+" and "-" say whether the next of the
/// letters C, P and F (in either case) turns its option on or off; other characters are skipped.
void sm_apply_options(const char* text);

// Words and links.
inline std::byte* sm_at(sm_link link) {
  return link == 0 ? nullptr : sm_base + link;
}
inline sm_link sm_link_of(const void* address) {
  if (address == nullptr) return 0;
  return static_cast<sm_link>(static_cast<const std::byte*>(address) - sm_base);
}
inline sm_word sm_load(const std::byte* address) {
  sm_word word;
  std::memcpy(&word, address, sizeof word);
  return word;
}
inline void sm_store(std::byte* address, sm_word word) {
  std::memcpy(address, &word, sizeof word);
}
inline sm_link sm_load_link(const std::byte* address) {
  return static_cast<sm_link>(sm_load(address));
}
inline void sm_store_link(std::byte* address, sm_link link) {
  sm_store(address, static_cast<sm_word>(link));
}

// Blocks, by the caller's pointer p.
inline sm_word sm_header(const std::byte* p) {
  return sm_load(p - 4);
}
/// T for a request of n bytes, n ≥ 1 and small enough to fit.
inline std::int32_t sm_total_for(std::int32_t n) {
  return std::max<std::int32_t>(16, (n + 15) & ~7);
}
/// T of any block from its header.
inline std::int32_t sm_total_of(const std::byte* p) {
  const sm_word header = sm_header(p);
  return header < 0 ? sm_total_for(-header) : header + 8;
}
inline std::byte* sm_trailer_at(std::byte* p, std::int32_t total) {
  return p + total - 8;
}
inline const std::byte* sm_trailer_at(const std::byte* p, std::int32_t total) {
  return p + total - 8;
}
inline sm_word sm_allocated_trailer(int area) {
  return sm_trailer_base - area;
}
/// The transient link words {newer, older} of a block of total size T.
inline std::byte* sm_newer_at(std::byte* p, std::int32_t total) {
  return p + total - 16;
}
inline std::byte* sm_older_at(std::byte* p, std::int32_t total) {
  return p + total - 12;
}

/// The largest request that still fits the arithmetic of the block format.
inline constexpr std::int32_t sm_largest_request = 0x7fffffff - 16;

/// count × size, or false after reporting 902 when it does not fit.
inline bool sm_product_fits(std::int32_t count, std::int32_t size, std::int32_t* product) {
  if (__builtin_mul_overflow(count, size, product)) {
    sm_report(sm_bad_size, nullptr, -1);
    return false;
  }
  return true;
}

bool sm_area_valid(int area);
sm_area& sm_area_at(int area);

// Free lists.
int sm_list_for(std::int32_t payload);
void sm_list_unlink(std::byte* p);
void sm_list_push_front(sm_area& area, int list, std::byte* p);
/// Files a free block: at the front of a small list, by the insertion rule in the large list.
void sm_list_file(sm_area& area, std::byte* p, std::int32_t payload);
inline std::byte* sm_list_head_node(const sm_area& area, int list) {
  return reinterpret_cast<std::byte*>(&area.lists[list]);
}
/// The block after p (a block or the list's head), or null at the end of the list.
inline std::byte* sm_list_next(const sm_area& area, int list, std::byte* p) {
  std::byte* const next = sm_at(sm_load_link(p));
  return next == sm_list_head_node(area, list) ? nullptr : next;
}
inline std::byte* sm_list_first(const sm_area& area, int list) {
  return sm_list_next(area, list, sm_list_head_node(area, list));
}
void sm_lists_empty_all(sm_area& area);
/// A free block of the given payload at p, its header and trailer written.
void sm_mark_free(std::byte* p, std::int32_t payload);

// Allocation core.
std::byte* sm_allocate(int area, std::int32_t n);
void sm_take_block(sm_area& area, std::byte* p, std::int32_t total, std::int32_t n);
bool sm_grow_area(sm_area& area, std::int32_t payload);
/// A new list-head array, or null when BSM has no room.
sm_list_head* sm_new_list_heads();
/// Checks that the storage manager may be used, reporting 915 or 916 when not.
bool sm_ready();

// Freeing and the transient chain.
void sm_release(int area, void* block);
void sm_chain_unlink(std::byte* p, std::int32_t total);
void sm_chain_push(std::byte* p, std::int32_t total);
void sm_chain_insert_newer_than(std::byte* p, std::byte* anchor);
void sm_chain_insert_older_than(std::byte* p, std::byte* anchor);

}  // namespace norvu::inline convlib
