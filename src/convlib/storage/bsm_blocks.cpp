/*
 * Keeps the table of allocated blocks and does allocation, release, address lookup and iteration
 * on it. An allocation takes memory from BSM_os_alloc, enters the block at its sorted place,
 * counts it, has it backed if its pool is backable and then tells the monitor; a release passes
 * through bsm_free_at. The table must stay sorted by start address, since the lookup is a binary
 * search. Inserting or erasing a block shifts the entries behind it, so an index or entry pointer
 * holds only until the next change.
 */
#include <algorithm>
#include <utility>

#include "convlib/storage/bsm_state.h"

namespace norvu::inline convlib {

namespace {

bsm_pool& pool_of(bsm_state& state, int pool) {
  return state.pools[static_cast<std::size_t>(pool)];
}

// With a granularity of 65536 and 32 counted bytes per entry, one step adds 2048 entries and 65536
// bytes of overhead. The 32 is a bookkeeping figure, not the size of the structure.
void grow_block_table(bsm_state& state) {
  const std::size_t step = state.granularity / bsm_block_entry_bytes;
  state.block_capacity += step;
  state.blocks.reserve(state.block_capacity);
  state.totals.overhead += step * bsm_block_entry_bytes;
}

// The peak and the watermark rise alike here, but BSM_reset_watermark lowers only the watermark,
// which lets a caller measure the maximum over one stretch of work.
void count_allocation(bsm_state& state, bsm_pool& pool, std::size_t size) {
  bsm_statistics& totals = state.totals;
  ++totals.allocations;
  totals.bytes_in_use += size;
  totals.peak_bytes = std::max(totals.peak_bytes, totals.bytes_in_use);
  totals.watermark = std::max(totals.watermark, totals.bytes_in_use);
  bsm_pool_statistics& figures = pool.statistics;
  ++figures.allocations;
  ++figures.blocks;
  figures.peak_blocks = std::max(figures.peak_blocks, figures.blocks);
  figures.bytes += size;
  figures.peak_bytes = std::max(figures.peak_bytes, figures.bytes);
  figures.overhead += bsm_block_entry_bytes;
}

// Blocks do not overlap, so the last one in address order also ends highest. This must follow each
// insertion or removal, because BSM_pool_locate rejects addresses by this bound before it
// searches.
void update_highest_end(bsm_state& state) {
  state.highest_end = state.blocks.empty() ? nullptr : state.blocks.back().end;
}

void notify(const bsm_state& state, int pool) {
  if (state.monitor != nullptr) state.monitor(pool);
}

std::size_t whole_megabytes(std::size_t size) {
  // Sizes 0 and 1 both give 1048576, and 1048577 gives 2097152.
  return size == 0 ? bsm_megabyte : (size + bsm_megabyte - 1) / bsm_megabyte * bsm_megabyte;
}

}  // namespace

std::byte* BSM_pool_alloc(int pool, std::size_t size, bsm_error* error) {
  bsm_state& state = bsm();
  if (!bsm_pool_usable(state, pool)) {
    *error = bsm_bad_pool;
    return nullptr;
  }
  // The table grows before the memory is requested, so the added overhead already counts in the
  // pseudo limit check of BSM_os_alloc.
  if (state.blocks.size() == state.block_capacity) grow_block_table(state);
  std::byte* const start = BSM_os_alloc(size, error);
  if (start == nullptr) return nullptr;

  // The lower bound is the first block that starts at or above the new one; inserting before it
  // keeps the address order.
  const auto place = std::ranges::lower_bound(state.blocks, start, {}, &bsm_block_entry::start);
  const auto inserted =
      state.blocks.insert(place, {start, start + size, nullptr, nullptr, size, pool});
  const auto index = static_cast<int>(inserted - state.blocks.begin());
  update_highest_end(state);
  count_allocation(state, pool_of(state, pool), size);

  // In a backable pool the allocation fails with bsm_out_of_memory when no callback is registered
  // or the callback refuses, even though the system supplied the memory.
  if (pool_of(state, pool).backable) {
    bsm_block_entry copy = *inserted;
    if (state.backing == nullptr || !state.backing(&copy, 1)) {
      bsm_free_at(index);
      *error = bsm_out_of_memory;
      return nullptr;
    }
    state.blocks[static_cast<std::size_t>(index)] = copy;
  }
  // The monitor runs last, so the table and the figures it may ask for already include the new
  // block.
  notify(state, pool);
  *error = bsm_ok;
  return start;
}

std::byte* BSM_alloc(std::size_t size, bsm_error* error) {
  return BSM_pool_alloc(bsm_default_pool, size, error);
}

std::byte* BSM_pool_alloc_block(int pool, std::size_t size, std::size_t* taken, bsm_error* error) {
  *taken = whole_megabytes(size);
  // The rounded size is stored before the allocation, so it is set even when the answer is null.
  return BSM_pool_alloc(pool, *taken, error);
}

std::byte* BSM_alloc_block(std::size_t size, std::size_t* taken, bsm_error* error) {
  return BSM_pool_alloc_block(bsm_default_pool, size, taken, error);
}

bsm_error bsm_free_at(int index) {
  bsm_state& state = bsm();
  // A copy, because the entry is erased below while its pool and backing handle are still needed.
  const bsm_block_entry block = state.blocks[static_cast<std::size_t>(index)];
  ++state.totals.frees;
  state.totals.bytes_in_use -= block.size;
  bsm_pool_statistics& figures = pool_of(state, block.pool).statistics;
  ++figures.frees;
  --figures.blocks;
  figures.bytes -= block.size;
  figures.overhead -= bsm_block_entry_bytes;

  // The callback runs while the block's memory is still present, so it can still read it.
  if (block.backing != nullptr && state.unbacking != nullptr) state.unbacking(&block);
  if (const bsm_error error = BSM_os_free(block.start, block.size); error != bsm_ok) return error;
  state.blocks.erase(state.blocks.begin() + index);
  update_highest_end(state);

  bsm_error answer = bsm_ok;
  // The backing copy is itself a block in the table. It is freed by address, not by index, since
  // the erase above has shifted the entries.
  if (block.backing != nullptr) answer = BSM_free(block.backing);
  notify(state, block.pool);
  return answer;
}

// Only the exact start of a block matches; an address inside one gives bsm_not_a_block, although
// BSM_pool_locate would find it.
bsm_error BSM_free(const void* address) {
  const bsm_state& state = bsm();
  const auto found = std::ranges::find(state.blocks, address, [](const bsm_block_entry& block) {
    return static_cast<const void*>(block.start);
  });
  if (found == state.blocks.end()) return bsm_not_a_block;
  return bsm_free_at(static_cast<int>(found - state.blocks.begin()));
}

int BSM_pool_locate(const void* address, int* index) {
  const bsm_state& state = bsm();
  *index = -1;
  const auto* probe = static_cast<const std::byte*>(address);
  if (state.blocks.empty() || !(probe < state.highest_end)) return -1;
  std::size_t low = 0;
  std::size_t high = state.blocks.size();
  // Narrows down to the last block that starts at or below the probe. With starts 100, 200 and 300
  // and probe 250, low moves to 1, then high to 2, and block 1 is left.
  while (low + 1 < high) {
    const std::size_t middle = (low + high) / 2;
    if (probe < state.blocks[middle].start) {
      high = middle;
    } else {
      low = middle;
    }
  }
  const bsm_block_entry& block = state.blocks[low];
  // The probe can still lie below the first block or in a gap after the block found, so both ends
  // are checked.
  if (probe < block.start || !(probe < block.end)) return -1;
  *index = static_cast<int>(low);
  return block.pool;
}

// The pointer leads into the table itself and is invalid after the next allocation or release.
const bsm_block_entry* BSM__pool_locate_block_p(const void* address) {
  int index = -1;
  if (BSM_pool_locate(address, &index) < 0) return nullptr;
  return &bsm().blocks[static_cast<std::size_t>(index)];
}

bool BSM_valid_address(const void* address) {
  return BSM__pool_locate_block_p(address) != nullptr;
}

// The pool is not checked here; for one without blocks the first step simply answers false.
bsm_error BSM_pool_init_iterator(int pool, bsm_iterator* iterator) {
  *iterator = {pool, -1, nullptr, 0};
  return bsm_ok;
}

// The search resumes behind the stored index, so allocating or freeing between steps can make the
// walk skip or repeat a block. At the end the iterator stays on its last block.
bool BSM_pool_next_iterator(bsm_iterator* iterator) {
  const auto& blocks = bsm().blocks;
  const std::size_t first = iterator->index < 0 ? 0 : static_cast<std::size_t>(iterator->index) + 1;
  for (std::size_t index = first; index < blocks.size(); ++index) {
    if (blocks[index].pool == iterator->pool) {
      iterator->index = static_cast<int>(index);
      iterator->start = blocks[index].start;
      iterator->size = blocks[index].size;
      return true;
    }
  }
  return false;
}

// The function must not allocate or free blocks, because that would change the table while it is
// being walked.
int BSM__for_all_blocks(void (*function)(const bsm_block_entry* entry, void* data), void* data) {
  const auto& blocks = bsm().blocks;
  for (const bsm_block_entry& block : blocks) function(&block, data);
  return static_cast<int>(blocks.size());
}

// The pool is ignored. The at() call throws std::out_of_range for a bad index, including -1, which
// converts to a huge value.
void* BSM_ask_block_user_ptr(int /*pool*/, int index) {
  return bsm().blocks.at(static_cast<std::size_t>(index)).user;
}

void BSM_set_block_user_ptr(int /*pool*/, int index, void* value) {
  bsm().blocks.at(static_cast<std::size_t>(index)).user = value;
}

// Answers the previous monitor, so that a caller can put it back later.
bsm_monitor_fn BSM_register_monitor(bsm_monitor_fn monitor) {
  return std::exchange(bsm().monitor, monitor);
}

void BSM__register_undo_functions(bsm_backing_fn backing, bsm_unbacking_fn unbacking) {
  bsm().backing = backing;
  bsm().unbacking = unbacking;
}

bsm_error BSM_set_pool_backable(int pool) {
  bsm_state& state = bsm();
  if (pool == bsm_default_pool || pool == bsm_undo_pool || !bsm_pool_usable(state, pool) ||
      pool_of(state, pool).name == "SM system persistent area") {
    return bsm_bad_pool;
  }
  if (state.backing == nullptr) return bsm_no_backing;
  if (pool_of(state, pool).backable) return bsm_ok;
  for (bsm_block_entry& block : state.blocks) {
    if (block.pool != pool || block.backing != nullptr) continue;
    bsm_block_entry copy = block;
    if (!state.backing(&copy, 0)) return bsm_out_of_memory;
    block = copy;
  }
  // Set only after the loop has got through the blocks, so a refusal leaves the pool not backable.
  pool_of(state, pool).backable = true;
  return bsm_ok;
}

bool BSM_is_pool_backable(int pool) {
  const bsm_state& state = bsm();
  if (pool == bsm_default_pool || pool == bsm_undo_pool || !bsm_pool_usable(state, pool)) {
    return false;
  }
  return state.pools[static_cast<std::size_t>(pool)].backable;
}

}  // namespace norvu::inline convlib
