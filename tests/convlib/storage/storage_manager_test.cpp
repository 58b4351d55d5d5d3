/*
 * Exercises allocation, freeing, resizing, validation, options and string copies of the storage
 * manager through its calls. Tests on the fixture let a refused call return and then compare the
 * recorded codes; taking the codes empties the record, so a comparison covers what came since the
 * last one. Tests without the fixture keep the manager's own error hook, so there a report is
 * raised and caught by raised_code. A test that damages a block or a free list puts the old bytes
 * back before its next free.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstring>

#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"
#include "convlib/storage/stack_debug.h"
#include "convlib/storage/storage_marks.h"
#include "convlib/storage/storage_statistics.h"
#include "raised.h"
#include "storage_fixture.h"

using namespace norvu;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test an area of its own, so blocks that a test leaves there go away with the area.
class StorageManager : public StorageTest {
 protected:
  void SetUp() override {
    // The base goes first: it initialises the module and installs the recorder that the area's
    // creation may report to.
    StorageTest::SetUp();
    area_ = SM_create_area("test area", 1024);
  }
  void TearDown() override {
    // The area goes while the recorder is still installed, so a report from freeing it is recorded
    // and not raised.
    SM_free_area(area_);
    StorageTest::TearDown();
  }
  int area_ = -1;
};

// A size of zero answers null without a report, while a negative or too large size answers null
// and reports sm_bad_size.
TEST_F(StorageManager, RefusesSizesThatNoBlockCanHave) {
  EXPECT_EQ(SM_alloc(0), nullptr);
  EXPECT_EQ(SM_alloc_persistent(0), nullptr);
  EXPECT_EQ(SM_alloc_in_area(area_, 0), nullptr);
  EXPECT_THAT(taken_codes(), IsEmpty());
  EXPECT_EQ(SM_alloc(-1), nullptr);
  EXPECT_EQ(SM_alloc(INT_MAX), nullptr);
  // This size fits an int, but leaves only ten bytes below INT_MAX for header, trailer and
  // rounding.
  EXPECT_EQ(SM_alloc_persistent(INT_MAX - 10), nullptr);
  // The product is 2 to the power 32, which 32-bit arithmetic would wrap to 0; the expected report
  // shows that it must not pass for the silent zero request.
  EXPECT_EQ(SM_calloc(65536, 65536), nullptr);
  EXPECT_EQ(SM_calloc_persistent(-1, INT_MAX), nullptr);
  EXPECT_THAT(taken_codes(),
              ElementsAre(sm_bad_size, sm_bad_size, sm_bad_size, sm_bad_size, sm_bad_size));
  EXPECT_EQ(SM_validate_all(), sm_ok);
}

TEST_F(StorageManager, GivesSmallBlocksTheirExactLength) {
  void* transient = SM_alloc(1);
  void* persistent = SM_alloc_persistent(1);
  EXPECT_EQ(SM_length(transient), 1);
  EXPECT_EQ(SM_length(persistent), 1);
  EXPECT_EQ(SM_ask_type(transient), sm_type_transient);
  EXPECT_EQ(SM_ask_type(persistent), sm_type_persistent);
  EXPECT_EQ(SM_ask_type(nullptr), sm_type_null);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(persistent) % 8, 0u);
  SM_free(transient);
  SM_free(persistent);
}

TEST_F(StorageManager, ReportsASecondFreeEvenAfterMerging) {
  // Three neighbours; the middle one merges with both sides when it is freed.
  void* left = SM_alloc_in_area(area_, 40);
  void* middle = SM_alloc_in_area(area_, 40);
  void* right = SM_alloc_in_area(area_, 40);
  // Stays in use, so the chunk is not wholly free once the other three are freed and cannot be
  // given back while their addresses are still tested.
  void* keeper = SM_alloc_in_area(area_, 40);
  SM_free(left);
  SM_free(right);
  SM_free(middle);
  // By now the middle block is part of one larger free block, and so is the left one; both
  // addresses must still be recognised as freed.
  SM_free(middle);
  SM_free(left);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_already_free, sm_already_free));
  EXPECT_EQ(SM_validate_all(), sm_ok);
  SM_free(keeper);
}

TEST_F(StorageManager, FreesOnlyInTheAreaNamed) {
  const int other = SM_create_area("other area", 1024);
  void* block = SM_alloc_in_area(other, 10);
  SM_free_in_area(area_, block);
  // Looks at the record without emptying it, which is why the same code turns up again in the
  // taken codes further down.
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].code, sm_inconsistent_area);
  // The extra value is the area the caller named, not the one that owns the block.
  EXPECT_EQ(reports()[0].extra, area_);
  SM_enable_general_free(other, false);
  SM_free(block);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_inconsistent_area, sm_free_disabled));
  // Disabling general frees stops SM_free only; naming the right area still works, and shows that
  // the two refused frees left the block alive.
  SM_free_in_area(other, block);
  EXPECT_THAT(taken_codes(), IsEmpty());
  SM_free_area(other);
}

// System areas are refused by the calls meant for created areas, and unknown numbers by their own
// code: three of the first, then two of the second, in call order. Asking for a system area's name
// is allowed.
TEST_F(StorageManager, RefusesTheSystemAreasWhereTheyDoNotBelong) {
  EXPECT_EQ(SM_alloc_in_area(sm_transient_area, 8), nullptr);
  EXPECT_EQ(SM_memalign(sm_persistent_area, 64, 8), nullptr);
  SM_free_area(sm_persistent_area);
  SM_free_all_in_area(1000);
  EXPECT_EQ(SM_ask_area_name(-5), nullptr);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_system_area, sm_system_area, sm_system_area,
                                         sm_bad_area, sm_bad_area));
  EXPECT_STREQ(SM_ask_area_name(sm_transient_area), "SM system transient area");
  EXPECT_STREQ(SM_ask_area_name(area_), "test area");
}

TEST_F(StorageManager, ResizesInPlaceWhenTheNeighbourIsFree) {
  void* block = SM_alloc_in_area(area_, 100);
  void* neighbour = SM_alloc_in_area(area_, 100);
  void* fence = SM_alloc_in_area(area_, 100);
  SM_free(neighbour);
  std::memset(block, 'x', 100);
  // The block's 100 bytes and the freed neighbour's 100 cover the 180 wanted, so the address must
  // not change. The fence keeps the block after them in use.
  void* grown = SM_realloc_in_area(area_, block, 180);
  EXPECT_EQ(grown, block);
  EXPECT_EQ(SM_length(grown), 180);
  // Index 99 is the last byte of the old length.
  EXPECT_EQ(static_cast<char*>(grown)[99], 'x');
  EXPECT_EQ(SM_validate_all(), sm_ok);
  SM_free(grown);
  SM_free(fence);
}

TEST_F(StorageManager, MovesATransientBlockThatShrinksByEight) {
  void* block = SM_alloc(100);
  void* fence = SM_alloc(100);
  std::memset(block, 'y', 100);
  // Going from 100 to 92 bytes moves the block, while going from 92 to 60 below does not. A caller
  // must therefore take the returned pointer even when it shrinks a block.
  void* shrunk = SM_realloc(block, 92);
  EXPECT_NE(shrunk, block);
  EXPECT_EQ(SM_length(shrunk), 92);
  EXPECT_EQ(static_cast<char*>(shrunk)[91], 'y');
  void* same = SM_realloc(shrunk, 60);
  EXPECT_EQ(same, shrunk);
  EXPECT_EQ(SM_validate_all(), sm_ok);
  SM_free(same);
  SM_free(fence);
}

TEST_F(StorageManager, ZeroesWhatACountedReallocationAdds) {
  auto* block = static_cast<char*>(SM_calloc(4, 4));
  std::memset(block, 'z', 16);
  // The call is not told the old size, so the manager has to take it from the block: 4 times 4
  // gives 16 bytes kept, and 10 times 4 makes bytes 16 to 39 the ones to clear.
  block = static_cast<char*>(SM_crealloc(block, 10, 4));
  EXPECT_EQ(block[15], 'z');
  EXPECT_EQ(block[16], 0);
  EXPECT_EQ(block[39], 0);
  SM_free(block);

  auto* kept = static_cast<char*>(SM_calloc_persistent(2, 2));
  std::memset(kept, 'k', 4);
  // Here the element size changes as well: 2 times 2 bytes are kept and bytes 4 to 11 of the new
  // 12 are cleared.
  kept = static_cast<char*>(SM_crealloc_persistent(kept, 3, 4));
  EXPECT_EQ(SM_ask_type(kept), sm_type_persistent);
  EXPECT_EQ(kept[3], 'k');
  EXPECT_EQ(kept[4], 0);
  EXPECT_EQ(kept[11], 0);
  SM_free(kept);
}

// The blocks are left to the area, which takes them along in TearDown.
TEST_F(StorageManager, GivesAlignedBlocks) {
  for (const std::int32_t alignment : {16, 64, 4096}) {
    void* block = SM_memalign(area_, alignment, 24);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
  }
  EXPECT_EQ(SM_validate_all(), sm_ok);
}

// In a created area the pool's block count falls back to 0 with the last free; the transient area
// keeps at least one.
TEST_F(StorageManager, GivesAWhollyFreeChunkBackUnlessItIsTheTransientAreasLast) {
  const int pool = SM_ask_bsm_pool(area_);
  bsm_pool_statistics figures{};
  void* block = SM_alloc_in_area(area_, 3000);
  BSM_ask_pool_statistics(pool, &figures);
  EXPECT_EQ(figures.blocks, 1u);
  SM_free(block);
  BSM_ask_pool_statistics(pool, &figures);
  EXPECT_EQ(figures.blocks, 0u);

  // Clears what earlier tests may have left, so that the block below is the only transient one.
  SM_free_all_transient();
  void* transient = SM_alloc(3000);
  SM_free(transient);
  BSM_ask_pool_statistics(SM_ask_bsm_pool(sm_transient_area), &figures);
  EXPECT_GE(figures.blocks, 1u);
}

TEST_F(StorageManager, FindsAnOverwrittenTrailer) {
  auto* block = static_cast<char*>(SM_alloc_persistent(20));
  EXPECT_EQ(SM_validate(block), sm_ok);
  const std::int32_t total = 32;  // 20 bytes, header and trailer, rounded up to 8
  // For 20 bytes the trailer starts 32 - 8 = 24 bytes after the block's address, so the block's
  // own bytes stay untouched.
  std::memset(block + total - 8, 0x41, 4);
  EXPECT_EQ(SM_validate(block), sm_bad_trailer);
  EXPECT_EQ(SM_validate_all(), sm_bad_trailer);
  int local = 0;
  // An address on the stack lies in no area, and is told apart from a damaged block.
  EXPECT_EQ(SM_validate(&local), sm_invalid_address);
  const std::int32_t trailer = -345678 - 1;
  // The trailer must be whole again before the free, and for the heap check to pass.
  std::memcpy(block + total - 8, &trailer, 4);
  EXPECT_EQ(SM_validate_all(), sm_ok);
  SM_free(block);
  taken_codes();
}

TEST_F(StorageManager, ReadsItsOptionsAsDocumented) {
  SM_set_option(sm_option_c, true);
  SM_set_option(sm_option_p, true);
  SM_set_option(sm_option_f, true);
  EXPECT_TRUE(SM_ask_option(sm_option_f));
  // Turning c off takes p and f with it.
  SM_set_option(sm_option_c, false);
  EXPECT_FALSE(SM_ask_option(sm_option_p));
  EXPECT_FALSE(SM_ask_option(sm_option_f));
  SM_set_option(7, true);
  // Asking for an unknown option answers false and reports, just as setting one reports.
  EXPECT_FALSE(SM_ask_option(-1));
  EXPECT_THAT(taken_codes(), ElementsAre(sm_bad_option, sm_bad_option));
}

TEST_F(StorageManager, CopiesAndAppendsStrings) {
  char* text = SM_string_copy("storage");
  text = SM_string_append(text, " manager");
  // The limit counts the characters added, so 6 takes the blank and the word after it.
  text = SM_string_nappend(text, " tests and more", 6);
  EXPECT_STREQ(text, "storage manager tests");
  char* cut = SM_string_ncopy_persistent("abcdef", 3);
  EXPECT_STREQ(cut, "abc");
  // Appending keeps the kind of the block: a persistent string stays persistent although the call
  // names no kind.
  cut = SM_string_append(cut, "d");
  EXPECT_EQ(SM_ask_type(cut), sm_type_persistent);
  EXPECT_STREQ(cut, "abcd");
  SM_free(text);
  SM_free(cut);

  // A limit beyond the end of the string stops at its terminator.
  char* transient = SM_string_ncopy("abcdef", 10);
  EXPECT_STREQ(transient, "abcdef");
  EXPECT_EQ(SM_ask_type(transient), sm_type_transient);
  char* persistent = SM_string_copy_persistent("kept");
  EXPECT_EQ(SM_ask_type(persistent), sm_type_persistent);
  char* in_area = SM_string_copy_in_area(area_, "owned");
  EXPECT_EQ(SM_ask_area(in_area), area_);
  EXPECT_STREQ(in_area, "owned");
  SM_free(transient);
  SM_free(persistent);
  SM_free(in_area);
}

TEST_F(StorageManager, KeepsItsInertSettingsAndShowsAnAreasRecord) {
  EXPECT_FALSE(SM_ask_check_on_free());
  SM_set_check_on_free();
  EXPECT_FALSE(SM_ask_check_on_free()) << "setting turns it off";
  STKDBG_set_shredding_state(true);
  EXPECT_TRUE(STKDBG__global_state.shredding);
  STKDBG_set_shredding_state(false);
  EXPECT_FALSE(STKDBG__global_state.shredding);

  std::int32_t record_size = 0, head_count = 0;
  const sm_list_head* heads = nullptr;
  EXPECT_NE(SM__ask_area_internal_data(area_, &record_size, &heads, &head_count), nullptr);
  EXPECT_GT(record_size, 0);
  EXPECT_NE(heads, nullptr);
  EXPECT_EQ(head_count, 34);
  EXPECT_EQ(SM__ask_area_internal_data(999, &record_size, &heads, &head_count), nullptr);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_bad_area));
}

}  // namespace

namespace {

// Adds nothing to its base; it only gives the test below a suite name of its own.
class StorageManagerAreas : public StorageManager {};

TEST_F(StorageManagerAreas, EmptyAnAreaAtOnce) {
  // Lengths run from 100 to 100 + 37 * 49 = 1913 bytes, so some blocks exceed the 1024 the area
  // was created with.
  for (int i = 0; i < 50; ++i) SM_alloc_in_area(area_, 100 + 37 * i);
  SM_free_all_in_area(area_);
  sm_statistics figures{};
  SM_ask_area_statistics(area_, &figures);
  // Blocks of a created area count as persistent. Emptying the area counts a free for each block,
  // but leaves the peak standing.
  EXPECT_EQ(figures.persistent.bytes_in_use, 0);
  EXPECT_EQ(figures.persistent.allocations, figures.persistent.frees);
  EXPECT_GT(figures.persistent.peak_bytes_in_use, 0);
  EXPECT_EQ(SM_validate_all(), sm_ok);
  void* again = SM_alloc_in_area(area_, 64);
  EXPECT_EQ(SM_validate(again), sm_ok);
  EXPECT_THAT(taken_codes(), IsEmpty());
}

TEST(StorageManagerErrors, RaiseEachReportWithItsMessage) {
  SM_init_module();
  void* block = SM_alloc_persistent(24);
  SM_free(block);
  // The lambda captures just a pointer, as the raise jumps out of SM_free without unwinding.
  EXPECT_EQ(raised_code([block] { SM_free(block); }), sm_already_free);
  const char* message = nullptr;
  ERROR_ask_last_error(nullptr, nullptr, &message);
  // Only the start is compared, because the address differs from run to run.
  EXPECT_THAT(message, testing::StartsWith("Attempt to free already free block at &0x"));
  EXPECT_EQ(raised_code([] { SM_alloc(-5); }), sm_bad_size);
  ERROR_ask_last_error(nullptr, nullptr, &message);
  EXPECT_STREQ(message, "Bad size (-5) for allocation request");
  EXPECT_STREQ(ERROR_decode(sm_more_transient),
               "Found more transient Storage Manager blocks than expected");
  EXPECT_EQ(ERROR_decode(sm_not_initialised), nullptr);
}

}  // namespace

namespace {

class StorageOptions : public StorageTest {};

TEST_F(StorageOptions, ReadTheirLettersWithPendingSigns) {
  sm_apply_options("cpf");
  sm_apply_options("-C");
  EXPECT_FALSE(SM_ask_option(sm_option_c));
  EXPECT_FALSE(SM_ask_option(sm_option_p));
  EXPECT_FALSE(SM_ask_option(sm_option_f));
  sm_apply_options("cP");
  EXPECT_TRUE(SM_ask_option(sm_option_c));
  EXPECT_TRUE(SM_ask_option(sm_option_p));
  EXPECT_FALSE(SM_ask_option(sm_option_f));
  // The minus stays pending across the blank and the unknown letter until F takes it; otherwise F
  // would be switched on here. The plus then applies to p.
  sm_apply_options("- xF+p");
  EXPECT_FALSE(SM_ask_option(sm_option_f));
  EXPECT_TRUE(SM_ask_option(sm_option_p));
  // Leaves the options off for the tests that follow.
  sm_apply_options("-c");
}

}  // namespace

namespace {

TEST(StorageManagerErrors, ReportRunningOutOfSpace) {
  SM_init_module();
  // More than the whole reserved range holds.
  const int area = SM_create_area("huge area", 65536);
  // This is 31 below INT_MAX, low enough to pass the size check that refuses INT_MAX - 10, so the
  // request fails for want of space instead.
  EXPECT_EQ(raised_code([area] { SM_alloc_in_area(area, 0x7fffffe0); }), sm_out_of_memory);
  const char* message = nullptr;
  ERROR_ask_last_error(nullptr, nullptr, &message);
  EXPECT_STREQ(message, "Run out of space whilst trying to allocate block of 2147483616 bytes");
  SM_free_area(area);
}

}  // namespace

namespace {

// The blocks on both sides stay in use, so the freed one cannot merge and its address still marks
// the start of a free block.
TEST_F(StorageManager, FindsABrokenFreeList) {
  void* first = SM_alloc_in_area(area_, 40);
  void* freed = SM_alloc_in_area(area_, 40);
  void* last = SM_alloc_in_area(area_, 40);
  SM_free(freed);
  std::uint32_t link = 0;
  // A free block keeps a link of its free list in its first four bytes; saving it lets the list be
  // mended afterwards.
  std::memcpy(&link, freed, sizeof link);
  const std::uint32_t broken = 0;
  std::memcpy(freed, &broken, sizeof broken);
  EXPECT_EQ(SM_validate_all(), sm_free_chain_corrupt);
  std::memcpy(freed, &link, sizeof link);
  EXPECT_EQ(SM_validate_all(), sm_ok);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_free_chain_corrupt));
  SM_free(first);
  SM_free(last);
}

}  // namespace
