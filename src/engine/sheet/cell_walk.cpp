/*
 * Builds the walks over a sheet's cells and pools, and holds the pools in order while a lock
 * exists. The sheet's record counts the locks, so nested ones share a single locking of the pools.
 */
#include "engine/sheet/cell_walk.h"

#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

/// Aliases are made and removed by every layout, and nothing keeps a pointer to one.
constexpr pool_mask lockable_pools[] = {pool_mask::constants, pool_mask::formulas,
                                        pool_mask::graphs, pool_mask::blanks};

}  // namespace

range_iter cell_iter_range(sheet_id sheet, packed_range range, pool_mask pools) {
  return {sheet_get(sheet).grid, range, pools};
}

pool_iter::pool_iter(const cell_pool& pool) : pool_{&pool}, cell_{pool.first()} {}

void pool_iter::operator++() {
  cell_ = pool_->after(*cell_);
}

pool_iter cell_iter_pool(sheet_id sheet, pool_mask pool) {
  return pool_iter{sheet_get(sheet).pool(pool)};
}

int cell_pool_count(sheet_id sheet, pool_mask pools) {
  int count = 0;
  // Relies on the pools standing in the order of their mask bits: the third is counted when
  // `pools` has bit 4.
  unsigned bit = 1;
  for (const cell_pool& pool : sheet_get(sheet).pools) {
    if (pools_meet(pools, pool_mask{bit})) count += pool.size();
    bit <<= 1;
  }
  return count;
}

std::int64_t cell_storage_position(sheet_id sheet, const cell_rec& cell) {
  constexpr std::int64_t pool_spacing = std::int64_t{1} << 56;
  const pool_mask pool = pool_of(cell.kind);
  // The mask value outweighs the position within the pool: a pool with mask 4 starts at 4 * 2^56,
  // above each position of the pool with mask 2.
  return static_cast<std::int64_t>(pool) * pool_spacing +
         sheet_get(sheet).pool(pool).position(cell);
}

cell_pools_lock::cell_pools_lock(sheet_id sheet) : sheet_{&sheet_get(sheet)} {
  if (sheet_->pool_locks++ > 0) return;
  for (const pool_mask pool : lockable_pools) sheet_->pool(pool).lock();
}

cell_pools_lock::~cell_pools_lock() {
  if (--sheet_->pool_locks > 0) return;
  for (const pool_mask pool : lockable_pools) sheet_->pool(pool).unlock();
}

}  // namespace norvu::inline engine
