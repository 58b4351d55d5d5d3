/*
 * Compares the printed reports and usage counts of the storage manager with exact text and
 * numbers. Reports that accept a stream are printed into memory, while those that write to
 * standard output are captured by the test framework. The calls about top allocators are expected
 * to answer zeros and to print their frames.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "convlib/storage/storage_statistics.h"
#include "storage_fixture.h"

using namespace norvu;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What a report prints into a memory stream.
template <typename Report>
std::string printed(Report report) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&text, &size);
  report(stream);
  // Closing the stream brings the buffer and its size up to date, so neither may be read before.
  // The buffer then belongs to the caller, who frees it after copying.
  std::fclose(stream);
  std::string result(text, size);
  std::free(text);
  return result;
}

class StorageReports : public StorageTest {};

TEST_F(StorageReports, EndAHistogramAtTheLargestBlock) {
  const int area = SM_create_area("histogram area", 1024);
  void* block = SM_alloc_in_area(area, 10);
  const std::string text = printed(
      [area](std::FILE* stream) { SM_custom_print_area_statistics(stream, std::fprintf, area); });
  // Buckets are four bytes wide, but the last ends at the largest block: 10 bytes fall into 8 to
  // 10 and not 8 to 11.
  EXPECT_THAT(text,
              HasSubstr("histogram area in use memory\n"
                        "      0-      3:    0       4-      7:    0       8-     10:    1\n\n"));
  EXPECT_THAT(text, HasSubstr("histogram area free memory\n"));
  SM_free(block);
  SM_free_area(area);
}

TEST_F(StorageReports, CountBlocksIntoBuckets) {
  const int area = SM_create_area("bucket area", 1024);
  for (const std::int32_t n : {1, 4, 5, 17, 100}) SM_alloc_in_area(area, n);
  const std::int32_t bounds[] = {0, 4, 16};
  std::int32_t counts[3] = {};
  std::int32_t max = 0;
  // Each bound opens a bucket that runs up to the next, and the last is open-ended: 1 falls in the
  // first, 4 and 5 in the second, 17 and 100 in the third.
  SM_ask_area_current_usage(area, 3, bounds, counts, &max, sm_state_allocated);
  EXPECT_EQ(max, 100);
  EXPECT_THAT(counts, ElementsAre(1, 2, 2));
  // A state or type out of range is reported and sets the maximum to -1, so a caller can tell it
  // from an answer.
  SM_ask_current_usage(3, bounds, counts, &max, sm_type_all, 4);
  EXPECT_EQ(max, -1);
  SM_ask_current_usage(3, bounds, counts, &max, 3, sm_state_any);
  EXPECT_EQ(max, -1);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_bad_state, sm_bad_type));
  SM_free_area(area);
}

TEST_F(StorageReports, PrintTheTotalsAndEveryArea) {
  const std::string text =
      printed([](std::FILE* stream) { SM_custom_print_statistics(stream, std::fprintf); });
  EXPECT_THAT(text, testing::StartsWith("Storage manager statistics\n"
                                        "==========================\n"
                                        "# persistent max bytes in use "));
  EXPECT_THAT(text, HasSubstr("Area 0 SM system transient area\n======================\n"
                              "# transient max bytes in use "));
  EXPECT_THAT(text, HasSubstr("Transient free memory\n"));
}

TEST_F(StorageReports, FrameTheAllocatorReportsWithoutRows) {
  // This report takes no stream, so its standard output has to be captured.
  testing::internal::CaptureStdout();
  SM_print_top_allocators(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n****************************\n* Reporting top allocators *\n"
            "****************************\n\n\n****************************\n"
            "* End top allocators report*\n****************************\n\n");
}

TEST_F(StorageReports, AnswerNoAllocatorsAndFrameTheirOtherReports) {
  // Two rows of six caller addresses each, all twelve of which have to be cleared.
  void* callers[2 * 6];
  std::int32_t counts[2], bytes[2];
  // Any address that is not null will do; it shows that the call really writes the nulls.
  std::fill(std::begin(callers), std::end(callers), &counts);
  const auto zeroed = [&] {
    return std::all_of(std::begin(callers), std::end(callers), [](void* p) { return !p; }) &&
           counts[0] == 0 && counts[1] == 0 && bytes[0] == 0 && bytes[1] == 0;
  };
  // Values other than zero are put back before each call, or the zeros of the previous one would
  // satisfy the check.
  counts[0] = counts[1] = bytes[0] = bytes[1] = 7;
  SM_ask_top_allocators(2, callers, counts, bytes, 0);
  EXPECT_TRUE(zeroed());
  counts[0] = bytes[1] = 7;
  SM_ask_top_allocators_in_area(2, callers, counts, bytes, 0);
  EXPECT_TRUE(zeroed());
  counts[1] = 7;
  SM_ask_top_size_allocators(2, sm_type_all, callers, counts, bytes);
  EXPECT_TRUE(zeroed());
  SM_reset_allocator();
  SM_zero_allocators();

  testing::internal::CaptureStdout();
  // The frames are looked for as parts of the whole output, since the byte totals between them
  // depend on what else is allocated.
  SM_print_top_allocators_in_area(0);
  SM_print_top_transient_users(5);
  SM_print_terse_statistics();
  SM_print_statistics();
  const std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_THAT(shown, HasSubstr("* Reporting top allocators *\n"));
  EXPECT_THAT(shown, HasSubstr("* Reporting top users of Transient Memory\n"
                               "* (These are often memory leaks!!)\n"
                               "* Total transient bytes in use: "));
  EXPECT_THAT(shown, HasSubstr("* End top transient allocators report\n"));
  EXPECT_THAT(shown, HasSubstr("Storage manager, bytes in use: "));
  EXPECT_THAT(shown, HasSubstr("Storage manager statistics\n=========================="));
}

}  // namespace
