#pragma once

// Walks over the cells of a sheet, for use in range-based for loops.

#include <cstdint>
#include <optional>

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell_grid.h"

namespace norvu::inline engine {

struct sheet_rec;
struct walk_end {};

/// Goes down each column of a range, from left to right, and costs only the cells that exist.
/// It remembers an address, not a cell, so the loop may change the sheet as it likes.
class range_iter {
 public:
  range_iter(const cell_grid& grid, packed_range range, pool_mask pools)
      : grid_{&grid}, range_{range}, pools_{pools} {
    if (range.valid()) seek(range.first());
  }

  range_iter begin() const { return *this; }
  walk_end end() const { return {}; }
  bool operator!=(walk_end) const { return cell_ != nullptr; }
  cell_rec& operator*() const { return *cell_; }

  void operator++() {
    ++at_.row;
    // The page of the next row is looked up again at each step, since the loop may have changed
    // the column; a step down a full column then costs one lookup and no search.
    const int page_rows = cell_grid::page_rows;
    const cell_grid::page* rows = grid_->page_at(at_.col, at_.row / page_rows);
    const int slot = at_.row % page_rows;
    if (rows != nullptr && at_.row <= range_.last_row() && (rows->occupied >> slot & 1) != 0) {
      // Cells entered row by row lie far apart in memory when read down a column.
      constexpr int lead = 8;
      if (slot + lead < page_rows) __builtin_prefetch(rows->cells[slot + lead]);
      cell_ = rows->cells[slot];
      if (pools_meet(pools_, pool_of(cell_->kind))) return;
    }
    seek(at_);
  }

 private:
  void seek(cell_address from) {
    cell_ = grid_->next(range_, from, pools_);
    if (cell_ != nullptr) at_ = cell_->address();
  }

  const cell_grid* grid_;
  packed_range range_;
  pool_mask pools_;
  cell_address at_;
  cell_rec* cell_ = nullptr;
};

range_iter cell_iter_range(sheet_id sheet, packed_range range,
                           pool_mask pools = pool_mask::contents);

/// Visits the records of one pool in storage order, linked or not (test `in_table`). A loop that
/// may create or free cells, or evaluate formulas, holds a `cell_pools_lock`.
class pool_iter {
 public:
  explicit pool_iter(const cell_pool& pool);

  pool_iter begin() const { return *this; }
  walk_end end() const { return {}; }
  bool operator!=(walk_end) const { return cell_ != nullptr; }
  cell_rec& operator*() const { return *cell_; }
  void operator++();

 private:
  const cell_pool* pool_;
  cell_rec* cell_;
};

pool_iter cell_iter_pool(sheet_id sheet, pool_mask pool);

/// The number of records in those pools, linked or not.
int cell_pool_count(sheet_id sheet, pool_mask pools);

/// Sorts like the walks of the pools one after another would visit the cells.
std::int64_t cell_storage_position(sheet_id sheet, const cell_rec& cell);

/// While one exists, the pools keep their order and nothing under a walk or an evaluation is
/// freed: the record of a removed cell (but for an alias) stays readable with `in_table` clear,
/// and its formula, and even a destroyed sheet, live on. Locks nest.
class cell_pools_lock {
 public:
  explicit cell_pools_lock(sheet_id sheet);
  ~cell_pools_lock();
  cell_pools_lock(const cell_pools_lock&) = delete;
  cell_pools_lock& operator=(const cell_pools_lock&) = delete;

 private:
  sheet_rec* sheet_;
};

}  // namespace norvu::inline engine
