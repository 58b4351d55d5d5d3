/*
 * Owns the manager's single state object and its table of pools: start-up, shut-down, creating,
 * emptying and walking pools, and their figures. The state is built on first use with two fixed
 * pools and nearly the whole address range free; BSM_init_module then adds the memory limit and
 * the machine's page sizes. A pool id is its index in the table, and a released slot is given to
 * the next new pool, so an old id may come to name another pool.
 */
#include <cstdlib>
#include <cstring>

#include "convlib/machine/machine.h"
#include "convlib/platform/address_space.h"
#include "convlib/platform/process_services.h"
#include "convlib/storage/bsm_state.h"

namespace norvu::inline convlib {

namespace {

/// Never handed out, so that offset 0 of the range names no block.
constexpr std::size_t unused_prefix = 65536;
constexpr std::size_t pool_name_limit = 31;

// strnlen stops at 31 characters, so a longer name is cut and need not be terminated within that
// length. A null name gives an empty one.
bsm_pool new_pool(const char* name) {
  bsm_pool pool;
  if (name != nullptr) pool.name.assign(name, strnlen(name, pool_name_limit));
  pool.in_use = true;
  pool.statistics.overhead = bsm_pool_record_bytes;
  return pool;
}

// With the default granularity this is 65536 / 64 = 1024 records.
std::size_t pool_step(const bsm_state& state) {
  return state.granularity / bsm_pool_record_bytes;
}

}  // namespace

bsm_state& bsm() {
  static bsm_state state = [] {
    bsm_state fresh;
    bsm_reset_pools(fresh);
    fresh.free_extents.emplace(unused_prefix, address_space_size - unused_prefix);
    return fresh;
  }();
  return state;
}

void bsm_reset_pools(bsm_state& state) {
  state.pools = {new_pool("BSM default pool"), new_pool("BSM undo pool")};
  state.pools_static = true;
}

bool bsm_pool_usable(const bsm_state& state, int pool) {
  return pool >= 0 && static_cast<std::size_t>(pool) < state.pools.size() &&
         state.pools[static_cast<std::size_t>(pool)].in_use;
}

void BSM_init_module() {
  bsm_state& state = bsm();
  if (state.initialised) return;
  state.initialised = true;
  const char* limit = platform_getenv("BSM_PSEUDO_VM_LIMIT");
  // Base 0 accepts decimal, octal and hex, so "16777216" and "0x1000000" mean the same. Text
  // without a number gives 0, which means no limit.
  state.pseudo_limit = limit != nullptr ? std::strtoull(limit, nullptr, 0) : 0;
  state.page_size = static_cast<std::size_t>(MACH_ask_page_size());
  state.granularity = static_cast<std::size_t>(MACH_ask_allocation_size());
}

// All backing handles are given up first, while each block's memory is still there, and only then
// is the memory released. The initialised flag stays set, so a later BSM_init_module keeps the
// limit and page sizes read earlier.
void BSM_exit_module() {
  bsm_state& state = bsm();
  if (state.unbacking != nullptr) {
    for (const bsm_block_entry& block : state.blocks) {
      if (block.backing != nullptr) state.unbacking(&block);
    }
  }
  for (const bsm_block_entry& block : state.blocks) BSM_os_free(block.start, block.size);
  BSM_os_free(nullptr, 0);  // lets the cached block go too
  state.cached_address = nullptr;
  state.cached_size = 0;
  state.blocks.clear();
  state.block_capacity = 0;
  state.highest_end = nullptr;
  bsm_reset_pools(state);
  state.totals = {};
}

int BSM_create_pool(const char* name) {
  bsm_state& state = bsm();
  std::size_t slot = 0;
  while (slot < state.pools.size() && state.pools[slot].in_use) ++slot;
  if (slot == state.pools.size()) {
    // The first growth makes the table one step long in total, from 2 to 1024 records by default;
    // later ones add a full step, giving 2048 next.
    const std::size_t grown = state.pools_static ? pool_step(state) : slot + pool_step(state);
    state.pools.resize(grown);
    state.pools_static = false;
    state.totals.overhead += pool_step(state) * bsm_pool_record_bytes;
  }
  // Replacing the whole record also clears the figures and the backable flag of the slot's former
  // pool.
  state.pools[slot] = new_pool(name);
  return static_cast<int>(slot);
}

bsm_error BSM_free_pool(int pool, bool release) {
  bsm_state& state = bsm();
  if (pool == bsm_default_pool || pool == bsm_undo_pool || !bsm_pool_usable(state, pool)) {
    return bsm_bad_pool;
  }
  // Going backwards, a removal does not disturb the entries still to be visited. Freeing a block
  // can also free its backing block, so the table may shrink by more than one; hence the size test
  // on each pass.
  for (int index = static_cast<int>(state.blocks.size()) - 1; index >= 0; --index) {
    if (index < static_cast<int>(state.blocks.size()) &&
        state.blocks[static_cast<std::size_t>(index)].pool == pool) {
      bsm_free_at(index);
    }
  }
  // Without release the pool is emptied, but its id stays valid for new blocks.
  if (release) state.pools[static_cast<std::size_t>(pool)].in_use = false;
  return bsm_ok;
}

// Only the range is checked, so a released pool still answers its old name.
const char* BSM_ask_pool_name(int pool) {
  const bsm_state& state = bsm();
  if (pool < 0 || static_cast<std::size_t>(pool) >= state.pools.size()) return nullptr;
  return state.pools[static_cast<std::size_t>(pool)].name.c_str();
}

// Any negative argument starts at pool 0. The end marker -2 is thus also a valid start.
int BSM_next_pool(int pool) {
  const bsm_state& state = bsm();
  for (int next = pool < 0 ? 0 : pool + 1; next < static_cast<int>(state.pools.size()); ++next) {
    if (state.pools[static_cast<std::size_t>(next)].in_use) return next;
  }
  return -2;
}

bsm_error BSM_ask_pool_statistics(int pool, bsm_pool_statistics* record) {
  const bsm_state& state = bsm();
  if (!bsm_pool_usable(state, pool)) return bsm_bad_pool;
  *record = state.pools[static_cast<std::size_t>(pool)].statistics;
  return bsm_ok;
}

void BSM_ask_statistics(bsm_statistics* record) {
  *record = bsm().totals;
}

std::uint64_t BSM_reset_watermark() {
  bsm_statistics& totals = bsm().totals;
  const std::uint64_t before = totals.watermark;
  totals.watermark = totals.bytes_in_use;
  return before;
}

}  // namespace norvu::inline convlib
