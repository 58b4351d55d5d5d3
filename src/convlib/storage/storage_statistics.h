#pragma once

// Figures, histograms and reports of the storage manager.

#include <cstdint>
#include <cstdio>

#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

/// One kind of storage. Bytes in use count what callers asked for; bytes from BSM what the
/// areas' pools hold.
struct sm_usage {
  std::int32_t bytes_in_use;
  std::int32_t bytes_with_overhead;
  std::int32_t bytes_from_bsm;
  std::int32_t allocations;
  std::int32_t frees;
  std::int32_t peak_bytes_in_use;
  std::int32_t peak_bytes_from_bsm;
};

struct sm_statistics {
  sm_usage persistent;  ///< every area but area 0
  sm_usage transient;
};

using sm_print_fn = int (*)(std::FILE* stream, const char* format, ...);

void SM_ask_statistics(sm_statistics* record);
/// The area's figures under its kind; the other kind stays zero.
void SM_ask_area_statistics(int area, sm_statistics* record);

/// Counts blocks by size into `n` buckets with the given ascending lower bounds; `max` becomes
/// the largest size met, or −1 after a bad type or state.
void SM_ask_current_usage(int n, const std::int32_t* bounds, std::int32_t* counts,
                          std::int32_t* max, int type, int state);
void SM_ask_area_current_usage(int area, int n, const std::int32_t* bounds, std::int32_t* counts,
                               std::int32_t* max, int state);

// Allocating routines are not recorded: these answer zeroed rows of six caller words, a count
// and a byte total each, and the reports print their frames without rows.
void SM_ask_top_allocators(int n, void** callers, std::int32_t* counts, std::int32_t* bytes,
                           int area);
void SM_ask_top_allocators_in_area(int n, void** callers, std::int32_t* counts, std::int32_t* bytes,
                                   int area);
void SM_ask_top_size_allocators(int n, int type, void** callers, std::int32_t* counts,
                                std::int32_t* bytes);
void SM_reset_allocator();
void SM_zero_allocators();

void SM_print_statistics();
void SM_custom_print_statistics(std::FILE* stream, sm_print_fn print);
void SM_custom_print_area_statistics(std::FILE* stream, sm_print_fn print, int area);
void SM_print_terse_statistics();
void SM_print_top_allocators(int area);
void SM_print_top_allocators_in_area(int area);
void SM_print_top_transient_users(int n);

}  // namespace norvu::inline convlib
