#pragma once

// The block storage manager's process-wide state, shared by its files.

#include <map>
#include <string>
#include <vector>

#include "convlib/storage/block_storage.h"

namespace norvu::inline convlib {

struct bsm_pool {
  std::string name;
  bool in_use = false;
  bool backable = false;
  bsm_pool_statistics statistics{};
};

/// Bytes that the figures count for one pool record and one block-table entry, as the
/// statistics have always shown them.
inline constexpr std::uint64_t bsm_pool_record_bytes = 64;
inline constexpr std::uint64_t bsm_block_entry_bytes = 32;
inline constexpr std::size_t bsm_static_pools = 2;

struct bsm_state {
  bool initialised = false;
  std::size_t page_size = 4096;
  std::size_t granularity = 65536;
  std::uint64_t pseudo_limit = 0;  ///< 0: none

  std::byte* cached_address = nullptr;  ///< the last released small block, kept for reuse
  std::size_t cached_size = 0;

  bsm_backing_fn backing = nullptr;
  bsm_unbacking_fn unbacking = nullptr;
  bsm_monitor_fn monitor = nullptr;

  std::vector<bsm_pool> pools;
  bool pools_static = true;  ///< still the first two pools, before any growth

  std::vector<bsm_block_entry> blocks;  ///< sorted by start address
  std::size_t block_capacity = 0;       ///< as counted in the overhead
  std::byte* highest_end = nullptr;

  bsm_statistics totals{};

  /// Unused stretches of the reserved range: offset → size.
  std::map<std::size_t, std::size_t> free_extents;
};

bsm_state& bsm();

/// Resets the pools to the first two, unused and with empty figures.
void bsm_reset_pools(bsm_state& state);

bool bsm_pool_usable(const bsm_state& state, int pool);

/// Frees the block at `index` of the table.
bsm_error bsm_free_at(int index);

}  // namespace norvu::inline convlib
