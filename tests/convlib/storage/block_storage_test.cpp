/*
 * Exercises the block storage manager: block sizes, reuse, address lookup, statistics, limits,
 * backing and monitoring. The fixture gives every test its own pool and frees it afterwards, but
 * the manager's state, callbacks and default pool are shared by the whole process. Tests that
 * touch those put them back themselves. The shutdown test runs in a child process, because it
 * discards every pool.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "convlib/storage/block_storage.h"
#include "convlib/storage/bsm_state.h"
#include "convlib/storage/storage_manager.h"

using namespace norvu;

namespace {

class BlockStorage : public testing::Test {
 protected:
  void SetUp() override {
    SM_init_module();
    pool_ = BSM_create_pool("test pool");
    // Ids below 2 are not handed out to new pools.
    ASSERT_GE(pool_, 2);
  }
  // Many tests leave blocks allocated; freeing the pool with true must still succeed and takes
  // those blocks along.
  void TearDown() override { EXPECT_EQ(BSM_free_pool(pool_, true), bsm_ok); }
  int pool_ = -1;
};

// Whole-block requests are rounded up to a multiple of a megabyte, with one megabyte as the least:
// 0 bytes give one, and a megabyte plus 1 byte gives two.
TEST_F(BlockStorage, RoundsWholeBlocksUpToMegabytes) {
  std::size_t taken = 0;
  bsm_error error = bsm_ok;
  ASSERT_NE(BSM_pool_alloc_block(pool_, 0, &taken, &error), nullptr);
  EXPECT_EQ(taken, bsm_megabyte);
  ASSERT_NE(BSM_pool_alloc_block(pool_, bsm_megabyte + 1, &taken, &error), nullptr);
  EXPECT_EQ(taken, 2 * bsm_megabyte);
  EXPECT_EQ(error, bsm_ok);
}

// A block of exactly one megabyte still counts as small enough to be held for reuse, so the same
// address comes back.
TEST_F(BlockStorage, ReusesTheLastReleasedSmallBlock) {
  bsm_error error = bsm_ok;
  std::byte* first = BSM_pool_alloc(pool_, bsm_megabyte, &error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(BSM_free(first), bsm_ok);
  EXPECT_EQ(BSM_pool_alloc(pool_, bsm_megabyte, &error), first);
}

TEST_F(BlockStorage, TracesAddressesToTheirBlocks) {
  bsm_error error = bsm_ok;
  std::byte* blocks[3];
  for (std::byte*& block : blocks) block = BSM_pool_alloc(pool_, 100000, &error);
  for (std::byte* block : blocks) {
    int index = -1;
    // Offset 99999 is the last byte of a 100000-byte block and must still be traced to it. Freeing
    // is stricter: only the start address is accepted, and the refused call leaves the block in
    // place for the walk below.
    EXPECT_EQ(BSM_pool_locate(block + 99999, &index), pool_);
    EXPECT_EQ(BSM__pool_locate_block_p(block + 5)->start, block);
    EXPECT_EQ(BSM_free(block + 8), bsm_not_a_block);
  }
  int index = 0;
  // A variable on the stack serves as an address that belongs to no pool.
  int local = 0;
  EXPECT_EQ(BSM_pool_locate(&local, &index), -1);
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(BSM_valid_address(&local));

  bsm_iterator walk{};
  BSM_pool_init_iterator(pool_, &walk);
  int walked = 0;
  while (BSM_pool_next_iterator(&walk)) ++walked;
  EXPECT_EQ(walked, 3);
}

TEST_F(BlockStorage, GuardsItsSystemPools) {
  EXPECT_EQ(BSM_free_pool(bsm_default_pool, false), bsm_bad_pool);
  EXPECT_EQ(BSM_free_pool(bsm_undo_pool, true), bsm_bad_pool);
  // This relies on no backing functions being registered, which is why the test that registers
  // them removes them at its end.
  EXPECT_EQ(BSM_set_pool_backable(pool_), bsm_no_backing);
  EXPECT_FALSE(BSM_is_pool_backable(pool_));
  EXPECT_STREQ(BSM_ask_pool_name(0), "BSM default pool");
}

TEST_F(BlockStorage, CountsBlocksAndBytes) {
  bsm_error error = bsm_ok;
  std::byte* block = BSM_pool_alloc(pool_, 5000, &error);
  bsm_pool_statistics figures{};
  ASSERT_EQ(BSM_ask_pool_statistics(pool_, &figures), bsm_ok);
  EXPECT_EQ(figures.bytes, 5000u);
  EXPECT_EQ(figures.blocks, 1u);
  // The overhead is counted apart from the 5000 bytes requested and comes to 96 for this pool with
  // one block.
  EXPECT_EQ(figures.overhead, 64u + 32u);
  BSM_free(block);
  ASSERT_EQ(BSM_ask_pool_statistics(pool_, &figures), bsm_ok);
  EXPECT_EQ(figures.bytes, 0u);
  EXPECT_EQ(figures.peak_bytes, 5000u);
}

TEST_F(BlockStorage, HoldsThePseudoLimitLikeExhaustion) {
  bsm_state& state = bsm();
  // The limit covers overhead as well as data. With 100000 bytes left, a request for 100001 cannot
  // fit, while 50000 leaves ample room for its own overhead.
  state.pseudo_limit = state.totals.overhead + state.totals.bytes_in_use + 100000;
  bsm_error error = bsm_ok;
  std::byte* refused = BSM_pool_alloc(pool_, 100001, &error);
  std::byte* taken = BSM_pool_alloc(pool_, 50000, &error);
  // The limit is cleared before the checks, so a failed check cannot leave it in force for later
  // tests.
  state.pseudo_limit = 0;
  EXPECT_EQ(refused, nullptr);
  EXPECT_NE(taken, nullptr);
}

}  // namespace

namespace {

// The callbacks take no user data, so they count in variables at namespace scope.
int backed = 0;
int unbacked = 0;

bool back(bsm_block_entry* /*entry*/, int /*new_block*/) {
  ++backed;
  return true;
}

void unback(const bsm_block_entry* /*entry*/) {
  ++unbacked;
}

TEST_F(BlockStorage, BacksEveryBlockOfABackablePool) {
  bsm_error error = bsm_ok;
  std::byte* existing = BSM_pool_alloc(pool_, 4096, &error);
  // The functions must be registered before the pool is made backable, otherwise that call returns
  // bsm_no_backing.
  BSM__register_undo_functions(back, unback);
  EXPECT_EQ(BSM_set_pool_backable(pool_), bsm_ok);
  EXPECT_TRUE(BSM_is_pool_backable(pool_));
  std::byte* fresh = BSM_pool_alloc(pool_, 4096, &error);
  // One call comes from making the pool backable, for the block it already held, and one from the
  // new allocation.
  EXPECT_EQ(backed, 2);
  BSM_free(existing);
  BSM_free(fresh);
  EXPECT_EQ(unbacked, 0);  // no backing handle was set, so nothing needs undoing
  BSM__register_undo_functions(nullptr, nullptr);
}

std::vector<int> monitored;

void monitor(int pool) {
  monitored.push_back(pool);
}

void count_block(const bsm_block_entry* /*entry*/, void* data) {
  ++*static_cast<int*>(data);
}

// Follows one block of the default pool from allocation to release. The fixture frees only its own
// pool, so this test must free the block itself.
TEST_F(BlockStorage, TellsTheMonitorKeepsUserPointersAndCountsTheWatermark) {
  bsm_error error = bsm_ok;
  EXPECT_EQ(BSM_register_monitor(monitor), nullptr);
  std::size_t taken = 0;
  std::byte* whole = BSM_alloc_block(1, &taken, &error);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(taken, bsm_megabyte);
  int index = -1;
  EXPECT_EQ(BSM_pool_locate(whole, &index), bsm_default_pool);
  int seen = 0;
  const int blocks = BSM__for_all_blocks(count_block, &seen);
  EXPECT_EQ(seen, blocks);
  EXPECT_GE(blocks, 1);

  int marker = 0;
  BSM_set_block_user_ptr(bsm_default_pool, index, &marker);
  EXPECT_EQ(BSM_ask_block_user_ptr(bsm_default_pool, index), &marker);

  bsm_statistics before{};
  BSM_ask_statistics(&before);
  // The reset returns the old watermark and lowers it to the bytes now in use. The free then
  // reduces usage by one megabyte, but the watermark stays at the level set here.
  EXPECT_EQ(BSM_reset_watermark(), before.watermark);
  EXPECT_EQ(BSM_free(whole), bsm_ok);
  bsm_statistics after{};
  BSM_ask_statistics(&after);
  EXPECT_EQ(after.frees, before.frees + 1);
  EXPECT_EQ(after.bytes_in_use, before.bytes_in_use - bsm_megabyte);
  EXPECT_EQ(after.watermark, before.bytes_in_use) << "set by the reset, not lowered by the free";
  EXPECT_EQ(BSM_register_monitor(nullptr), monitor);
  // One entry comes from the allocation and one from the free.
  EXPECT_EQ(monitored, (std::vector<int>{bsm_default_pool, bsm_default_pool}));
}

TEST_F(BlockStorage, PrintsItsStatisticsOnStandardOutput) {
  testing::internal::CaptureStdout();
  BSM_print_statistics();
  const std::string shown = testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can match only at the very start, so nothing may be
  // printed before the heading.
  EXPECT_EQ(shown.rfind("Basic Storage Manager statistics\n================================\n", 0),
            0u);
  EXPECT_NE(shown.find("Pool test pool, id "), std::string::npos);
}

TEST(BlockStorageEnd, ReleasesEverythingAndCanStartAgain) {
  const auto story = [] {
    BSM_init_module();
    bsm_error error = bsm_ok;
    const int pool = BSM_create_pool("ending");
    const bool allocated = BSM_pool_alloc(pool, 4096, &error) != nullptr;
    BSM_exit_module();
    bsm_statistics figures{};
    BSM_ask_statistics(&figures);
    const bool cleared = figures.bytes_in_use == 0 && figures.allocations == 0;
    const bool forgotten = BSM_ask_pool_name(pool) == nullptr || BSM_next_pool(1) == -2;
    // A pool can be created and used after the shutdown without another call to BSM_init_module.
    const bool again = BSM_pool_alloc(BSM_create_pool("again"), 4096, &error) != nullptr;
    std::exit(allocated && cleared && forgotten && again ? 3 : 4);
  };
  EXPECT_EXIT(story(), testing::ExitedWithCode(3), "");
}

}  // namespace
