/*
 * Answers questions about heap usage from two sources. The statistics calls add up the counters
 * kept in the areas and those of their BSM pools, without looking at blocks. The current-usage
 * calls walk the blocks themselves and sort their sizes into the caller's buckets. Output records
 * are cleared before the arguments are checked, so a refused query still leaves defined values.
 */
#include "convlib/storage/sm_walk.h"
#include "convlib/storage/storage_statistics.h"

namespace norvu::inline convlib {

namespace {

// Adds to `usage`, which must have been cleared first. The peaks are summed too: areas that peaked
// at 100 and 50 at different times give 150, so the total can exceed what was in use at one
// moment.
void add_area(const sm_area& area, sm_usage& usage) {
  bsm_pool_statistics pool{};
  BSM_ask_pool_statistics(area.pool, &pool);
  usage.bytes_in_use += area.in_use;
  usage.bytes_with_overhead += area.with_overhead;
  usage.bytes_from_bsm += static_cast<std::int32_t>(pool.bytes);
  usage.allocations += area.allocations;
  usage.frees += area.frees;
  usage.peak_bytes_in_use += area.peak_in_use;
  usage.peak_bytes_from_bsm += static_cast<std::int32_t>(pool.peak_bytes);
}

/// The bucket j with bounds[j] ≤ size < bounds[j + 1]; the last bucket takes all larger sizes.
int bucket_of(int n, const std::int32_t* bounds, std::int32_t size) {
  // Halves the range while keeping bounds[low] ≤ size and, where high < n, size < bounds[high]. It
  // needs ascending bounds, n ≥ 1 and size ≥ bounds[0]. For bounds 0, 4, 8, 16 and size 9, low
  // goes to 2, then high to 3, and the result is 2.
  int low = 0;
  int high = n;
  while (low + 1 < high) {
    const int middle = (low + high) / 2;
    if (size < bounds[middle]) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return low;
}

void count_sizes(sm_block_walk walk, int n, const std::int32_t* bounds, std::int32_t* counts,
                 std::int32_t* max) {
  *max = 0;
  for (std::byte* p = sm_walk_next(walk); p != nullptr; p = sm_walk_next(walk)) {
    const std::int32_t size = sm_shown_size(p);
    *max = std::max(*max, size);
    // A size below the first bound is left uncounted but has already entered the maximum. With n =
    // 0 the bounds are not read, so a caller can ask for the maximum alone.
    if (n > 0 && size >= bounds[0]) ++counts[bucket_of(n, bounds, size)];
  }
}

bool state_valid(int state) {
  if (state == sm_state_allocated || state == sm_state_free || state == sm_state_any) return true;
  sm_report(sm_bad_state, nullptr, state);
  return false;
}

// A row has six caller slots, so `callers` must hold 6 × n pointers; row 2 takes entries 12 to 17.
void zero_rows(int n, void** callers, std::int32_t* counts, std::int32_t* bytes) {
  for (int row = 0; row < n; ++row) {
    std::fill_n(callers + 6 * row, 6, nullptr);
    counts[row] = 0;
    bytes[row] = 0;
  }
}

}  // namespace

void SM_ask_statistics(sm_statistics* record) {
  *record = {};
  for (int area = SM_next_area(-2); area != -2; area = SM_next_area(area)) {
    const sm_area& figures = sm_area_at(area);
    // The area's kind picks the half of the record, so user areas are counted together with the
    // system area of their kind.
    add_area(figures, figures.transient ? record->transient : record->persistent);
  }
}

void SM_ask_area_statistics(int area, sm_statistics* record) {
  *record = {};
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return;
  }
  const sm_area& figures = sm_area_at(area);
  add_area(figures, figures.transient ? record->transient : record->persistent);
}

void SM_ask_current_usage(int n, const std::int32_t* bounds, std::int32_t* counts,
                          std::int32_t* max, int type, int state) {
  // A negative n counts as no buckets. The maximum of −1 set next stays if the type or state is
  // refused, whereas a walk that finds no blocks gives 0.
  std::fill_n(counts, std::max(n, 0), 0);
  *max = -1;
  if (type != sm_type_persistent && type != sm_type_transient && type != sm_type_all) {
    sm_report(sm_bad_type, nullptr, type);
    return;
  }
  if (!state_valid(state)) return;
  count_sizes(sm_walk_start(static_cast<sm_storage_type>(type), static_cast<sm_block_state>(state)),
              n, bounds, counts, max);
}

void SM_ask_area_current_usage(int area, int n, const std::int32_t* bounds, std::int32_t* counts,
                               std::int32_t* max, int state) {
  std::fill_n(counts, std::max(n, 0), 0);
  *max = -1;
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return;
  }
  if (!state_valid(state)) return;
  // The area narrows the walk here, so blocks of either type are let through.
  count_sizes(sm_walk_start(sm_type_all, static_cast<sm_block_state>(state), area), n, bounds,
              counts, max);
}

void SM_ask_top_allocators(int n, void** callers, std::int32_t* counts, std::int32_t* bytes,
                           int /*area*/) {
  zero_rows(n, callers, counts, bytes);
}

void SM_ask_top_allocators_in_area(int n, void** callers, std::int32_t* counts, std::int32_t* bytes,
                                   int /*area*/) {
  zero_rows(n, callers, counts, bytes);
}

void SM_ask_top_size_allocators(int n, int /*type*/, void** callers, std::int32_t* counts,
                                std::int32_t* bytes) {
  zero_rows(n, callers, counts, bytes);
}

void SM_reset_allocator() {}

void SM_zero_allocators() {}

}  // namespace norvu::inline convlib
