/*
 * Prints the block storage figures as text, first the totals and then a section for each pool in
 * use. The output goes through the print function and stream the caller passes, so the same report
 * can be sent elsewhere; the figures are read straight from the shared state.
 */
#include "convlib/storage/bsm_state.h"

namespace norvu::inline convlib {

namespace {

// The %lu format needs an unsigned long. Where that type has 32 bits, larger figures lose their
// upper bits.
unsigned long shown(std::uint64_t figure) {
  return static_cast<unsigned long>(figure);
}

}  // namespace

void BSM_custom_print_statistics(std::FILE* stream, bsm_print_fn print) {
  const bsm_state& state = bsm();
  const bsm_statistics& totals = state.totals;
  print(stream, "Basic Storage Manager statistics\n");
  print(stream, "================================\n");
  print(stream, "bytes in use: %lu (max %lu), ", shown(totals.bytes_in_use),
        shown(totals.peak_bytes));
  print(stream, "n_allocs: %lu, ", shown(totals.allocations));
  print(stream, "n_frees: %lu, ", shown(totals.frees));
  print(stream, "overhead: %lu\n\n", shown(totals.overhead));
  // The value -2 both starts the walk and ends it. The print function must not create pools, since
  // the record reference points into the pool table.
  for (int pool = BSM_next_pool(-2); pool != -2; pool = BSM_next_pool(pool)) {
    const bsm_pool& record = state.pools[static_cast<std::size_t>(pool)];
    const bsm_pool_statistics& figures = record.statistics;
    print(stream, "Pool %s, id %d\n", record.name.c_str(), pool);
    print(stream, "============================\n");
    print(stream, "n_allocs: %lu, ", shown(figures.allocations));
    print(stream, "n_frees: %lu, ", shown(figures.frees));
    print(stream, "n_bytes: %lu (max %lu), ", shown(figures.bytes), shown(figures.peak_bytes));
    print(stream, "n_blocks: %lu (max %lu), ", shown(figures.blocks), shown(figures.peak_blocks));
    print(stream, "overhead: %lu\n\n", shown(figures.overhead));
  }
}

void BSM_print_statistics() {
  BSM_custom_print_statistics(stdout, std::fprintf);
}

}  // namespace norvu::inline convlib
