/*
 * Prints the storage manager's figures as text. The full report fetches totals, then walks the
 * areas, then prints histograms of block sizes; its lines come from tables that pair a format with
 * a member of sm_usage, and it writes through a print function the caller supplies. The terse and
 * the top-user reports go through `tell` instead, which writes to standard output and the system
 * log.
 */
#include <array>
#include <cstdarg>

#include "convlib/error/error.h"
#include "convlib/storage/sm_heap.h"
#include "convlib/storage/storage_statistics.h"

namespace norvu::inline convlib {

namespace {

constexpr int linear_buckets = 64;
constexpr int doubling_buckets = 28;

// Lower bounds 0, 4, 8 up to 252, for a close look at small blocks.
constexpr std::array<std::int32_t, linear_buckets> linear_bounds = [] {
  std::array<std::int32_t, linear_buckets> bounds{};
  for (int j = 0; j < linear_buckets; ++j) bounds[j] = 4 * j;
  return bounds;
}();

// Lower bounds 0, 4, 8, 16 and on by doubling up to 268435456, so that large blocks are spread out
// too.
constexpr std::array<std::int32_t, doubling_buckets> doubling_bounds = [] {
  std::array<std::int32_t, doubling_buckets> bounds{0, 4};
  for (int j = 2; j < doubling_buckets; ++j) bounds[j] = 2 * bounds[j - 1];
  return bounds;
}();

// The member pointer lets one table serve the totals as well as a single area's figures.
struct line {
  const char* text;
  std::int32_t sm_usage::*figure;
};

constexpr line persistent_lines[] = {
    {"# persistent max bytes in use %d\n", &sm_usage::peak_bytes_in_use},
    {"# persistent bytes in use %d\n", &sm_usage::bytes_in_use},
    {"# persistent bytes with overhead %d\n", &sm_usage::bytes_with_overhead},
    {"# persistent max bytes from BSM %d\n", &sm_usage::peak_bytes_from_bsm},
    {"# persistent bytes from BSM %d\n", &sm_usage::bytes_from_bsm},
    {"# persistent allocs %d\n", &sm_usage::allocations},
    {"# persistent frees %d\n", &sm_usage::frees},
};

constexpr line transient_lines[] = {
    {"# transient max bytes in use %d\n", &sm_usage::peak_bytes_in_use},
    {"# transient bytes in use %d\n", &sm_usage::bytes_in_use},
    {"# transient bytes with overhead %d\n", &sm_usage::bytes_with_overhead},
    {"# transient max bytes from BSM %d\n", &sm_usage::peak_bytes_from_bsm},
    {"# transient bytes from BSM %d\n", &sm_usage::bytes_from_bsm},
    {"# transient allocs %d\n", &sm_usage::allocations},
    {"# transient frees %d\n", &sm_usage::frees},
};

// The table's length is deduced from the array. `first` skips leading rows: a value of 1 leaves
// out the line for the maximum bytes in use.
template <std::size_t count>
void print_lines(std::FILE* stream, sm_print_fn print, const line (&lines)[count],
                 const sm_usage& usage, std::size_t first = 0) {
  for (std::size_t i = first; i < count; ++i) print(stream, lines[i].text, usage.*lines[i].figure);
}

// With sm_any_area the query is narrowed by `type`; for a given area `type` plays no part in it.
template <std::size_t count>
void print_histogram(std::FILE* stream, sm_print_fn print, int area, int type, int state,
                     const std::array<std::int32_t, count>& bounds) {
  std::array<std::int32_t, count> counts{};
  std::int32_t max = -1;
  if (area == sm_any_area) {
    SM_ask_current_usage(count, bounds.data(), counts.data(), &max, type, state);
  } else {
    SM_ask_area_current_usage(area, count, bounds.data(), counts.data(), &max, state);
  }
  const char* name = area != sm_any_area          ? SM_ask_area_name(area)
                     : type == sm_type_persistent ? "Persistent"
                                                  : "Transient";
  print(stream, "%s %s memory\n", name, state == sm_state_allocated ? "in use" : "free");
  std::size_t j = 0;
  // Stops at the bucket that holds the largest size, which is printed below with that size as its
  // upper end. With linear bounds and a maximum of 10 the loop prints 0-3 and 4-7, and the last
  // entry reads 8-10. The unsigned comparison turns a maximum of −1, left by a refused query, into
  // the largest value, so the loop then runs through to the last bucket.
  for (; j + 1 < count &&
         static_cast<std::uint32_t>(bounds[j + 1] - 1) < static_cast<std::uint32_t>(max);
       ++j) {
    print(stream, "%7d-%7d: %4ld ", bounds[j], bounds[j + 1] - 1, static_cast<long>(counts[j]));
    if (j % 4 == 3) print(stream, "\n");
  }
  print(stream, "%7d-%7ld: %4ld\n\n", bounds[j], static_cast<long>(max),
        static_cast<long>(counts[j]));
}

void print_both_bucket_sets(std::FILE* stream, sm_print_fn print, int area, int type, int state) {
  print_histogram(stream, print, area, type, state, linear_bounds);
  print_histogram(stream, print, area, type, state, doubling_bounds);
}

/// Writes a line to standard output and to the system log.
void tell(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tell(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // vprintf uses up its argument list, so the log call needs a copy made beforehand.
  va_list copy;
  va_copy(copy, arguments);
  std::vprintf(format, arguments);
  ERROR_vlprintf(format, copy);
  va_end(copy);
  va_end(arguments);
}

void tell_top_allocators() {
  for (const char* text :
       {"\n", "****************************\n", "* Reporting top allocators *\n",
        "****************************\n", "\n", "\n", "****************************\n",
        "* End top allocators report*\n", "****************************\n", "\n"}) {
    // The text is passed as an argument, which keeps the format a literal that the printf
    // attribute can check.
    tell("%s", text);
  }
}

}  // namespace

void SM_custom_print_statistics(std::FILE* stream, sm_print_fn print) {
  sm_statistics totals{};
  SM_ask_statistics(&totals);
  print(stream, "Storage manager statistics\n");
  print(stream, "==========================\n");
  print_lines(stream, print, persistent_lines, totals.persistent);
  print_lines(stream, print, transient_lines, totals.transient);
  // −2 serves both to ask for the first area and as the mark that no more follow.
  for (int area = SM_next_area(-2); area != -2; area = SM_next_area(area)) {
    const char* name = SM_ask_area_name(area);
    print(stream, "Area %d %s\n", area, name != nullptr ? name : "** Unknown name **");
    print(stream, "======================\n");
    sm_statistics figures{};
    SM_ask_area_statistics(area, &figures);
    // SM_ask_area_statistics fills the half that fits the area's kind and leaves the other at
    // zero, so a nonzero count here means a persistent area.
    if (figures.persistent.allocations != 0) {
      print_lines(stream, print, persistent_lines, figures.persistent, 1);
    } else {
      print_lines(stream, print, transient_lines, figures.transient);
    }
  }
  // Two types, two states and two sets of bounds make eight histograms, and each one queries the
  // block sizes afresh.
  for (int type : {sm_type_persistent, sm_type_transient}) {
    for (int state : {sm_state_allocated, sm_state_free}) {
      print_both_bucket_sets(stream, print, sm_any_area, type, state);
    }
  }
}

// Prints four histograms. The type handed on is a mere filler, as the query for a single area
// takes none.
void SM_custom_print_area_statistics(std::FILE* stream, sm_print_fn print, int area) {
  for (int state : {sm_state_allocated, sm_state_free}) {
    print_both_bucket_sets(stream, print, area, sm_type_all, state);
  }
}

void SM_print_statistics() {
  SM_custom_print_statistics(stdout, std::fprintf);
}

void SM_print_terse_statistics() {
  sm_statistics totals{};
  SM_ask_statistics(&totals);
  // The casts match %lu, since the figures are 32-bit signed numbers.
  tell("Storage manager, bytes in use: %lu persistent %lu transient\n",
       static_cast<unsigned long>(totals.persistent.bytes_in_use),
       static_cast<unsigned long>(totals.transient.bytes_in_use));
}

void SM_print_top_allocators(int /*area*/) {
  tell_top_allocators();
}

void SM_print_top_allocators_in_area(int /*area*/) {
  tell_top_allocators();
}

void SM_print_top_transient_users(int /*n*/) {
  sm_statistics totals{};
  SM_ask_statistics(&totals);
  for (const char* text :
       {"\n", "*******************************************\n",
        "* Reporting top users of Transient Memory\n", "* (These are often memory leaks!!)\n"}) {
    tell("%s", text);
  }
  tell("* Total transient bytes in use: %lu \n",
       static_cast<unsigned long>(totals.transient.bytes_in_use));
  for (const char* text :
       {"*******************************************\n", "\n",
        "***************************************\n", "* End top transient allocators report\n",
        "***************************************\n", "\n"}) {
    tell("%s", text);
  }
}

}  // namespace norvu::inline convlib
