/*
 * Drives the manager with random calls while a map records what each live block should hold, and
 * compares the two at intervals. The helpers change manager and map together, so a new operation
 * has to update both. Their assertions leave only the helper itself, which is why the long test
 * asks for a fatal failure after each step. Blocks are filled to their full length, so a write
 * that strays into a neighbour shows up as a wrong byte.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "convlib/storage/storage_marks.h"
#include "convlib/storage/storage_statistics.h"
#include "storage_fixture.h"

// The storage manager against a plain model under random operations: every live block keeps
// its bytes, its length and its area, and the heap checks agree after every step.

using namespace norvu;

namespace {

struct model_block {
  int area;
  std::int32_t length;
  // One value repeated over the block; two blocks share it by chance about once in 256 pairs.
  unsigned char fill;
  std::int32_t mark;  ///< the newest mark when it was allocated (transient blocks only)
};

class StorageModel : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    own_area_ = SM_create_area("model area", 4096);
    ASSERT_GE(own_area_, 2);
  }

  void TearDown() override {
    // Persistent blocks must be freed one by one; the transient ones go in a single call after the
    // loop.
    for (auto& [block, entry] : live_) {
      if (entry.area != sm_transient_area) SM_free(block);
    }
    SM_free_all_transient();
    SM_free_area(own_area_);
    EXPECT_EQ(SM_validate_all(), sm_ok);
    StorageTest::TearDown();
  }

  // Six in ten sizes are at most 300, three at most 5000 and one up to 300000, which mixes blocks
  // that share a chunk with ones larger than the area's 4096.
  std::int32_t random_size() {
    const int kind = pick(10);
    if (kind < 6) return 1 + pick(300);
    if (kind < 9) return 1 + pick(5000);
    return 1 + pick(300000);
  }

  // Answers 0 to n - 1. n must be at least 1, so callers first make sure that the container they
  // pick from is not empty.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void fill(void* block, const model_block& entry) {
    std::memset(block, entry.fill, static_cast<std::size_t>(entry.length));
  }

  void allocate() {
    const int kind = pick(3);
    const std::int32_t n = random_size();
    void* block = kind == 0   ? SM_alloc(n)
                  : kind == 1 ? SM_alloc_persistent(n)
                              : SM_alloc_in_area(own_area_, n);
    ASSERT_NE(block, nullptr);
    const int area = kind == 0 ? sm_transient_area : kind == 1 ? sm_persistent_area : own_area_;
    // With no mark set the entry gets 0, which is below any mark the manager hands out, so freeing
    // to a mark spares it.
    const model_block entry{area, n, static_cast<unsigned char>(pick(256)),
                            marks_.empty() ? 0 : marks_.back()};
    fill(block, entry);
    live_[block] = entry;
  }

  void release() {
    auto it = std::next(live_.begin(), pick(static_cast<int>(live_.size())));
    SM_free(it->first);
    live_.erase(it);
  }

  void resize() {
    auto it = std::next(live_.begin(), pick(static_cast<int>(live_.size())));
    model_block entry = it->second;
    const std::int32_t n = random_size();
    void* moved = entry.area == sm_transient_area    ? SM_realloc(it->first, n)
                  : entry.area == sm_persistent_area ? SM_realloc_persistent(it->first, n)
                                                     : SM_realloc_in_area(entry.area, it->first, n);
    ASSERT_NE(moved, nullptr);
    // Only the shorter of the two lengths is preserved; growing from 10 to 50 checks 10 bytes,
    // shrinking from 50 to 10 also 10.
    const std::int32_t kept = std::min(entry.length, n);
    for (std::int32_t i = 0; i < kept; ++i) {
      ASSERT_EQ(static_cast<unsigned char*>(moved)[i], entry.fill) << "byte " << i;
    }
    // Erase before inserting: when the block was resized in place both use the same key, and the
    // other order would lose the entry. The entry keeps its mark, as a resized block stays with
    // it.
    live_.erase(it);
    entry.length = n;
    fill(moved, entry);
    live_[moved] = entry;
  }

  void set_mark() {
    const std::int32_t mark = SM_set_mark();
    ASSERT_GT(mark, 0);
    marks_.push_back(mark);
  }

  void free_to_mark() {
    const std::size_t which = static_cast<std::size_t>(pick(static_cast<int>(marks_.size())));
    const std::int32_t mark = marks_[which];
    SM_free_to_mark(mark);
    // Relies on marks rising in number. With marks 3, 5 and 9 and index 1 chosen, transient blocks
    // marked 5 or 9 go, and only mark 3 remains.
    std::erase_if(live_, [mark](const auto& item) {
      return item.second.area == sm_transient_area && item.second.mark >= mark;
    });
    marks_.resize(which);
  }

  void check() {
    for (const auto& [block, entry] : live_) {
      ASSERT_EQ(SM_length(block), entry.length);
      ASSERT_EQ(SM_ask_area(block), entry.area);
      ASSERT_EQ(SM_is_transient(block), entry.area == sm_transient_area);
      const auto* bytes = static_cast<const unsigned char*>(block);
      const unsigned char fill = entry.fill;
      ASSERT_TRUE(std::all_of(bytes, bytes + entry.length,
                              [fill](unsigned char byte) { return byte == fill; }));
    }
    ASSERT_EQ(SM_validate_all(), sm_ok);
    // None of the model's calls is faulty, so any report at all is a failure.
    ASSERT_TRUE(reports().empty()) << "code " << reports().front().code;
  }

  std::mt19937 random_{20261229};
  std::map<void*, model_block> live_;
  std::vector<std::int32_t> marks_;
  int own_area_ = -1;
};

TEST_F(StorageModel, KeepsEveryBlockThroughRandomOperations) {
  for (int step = 0; step < 3000; ++step) {
    // Of 20 draws 8 allocate, 5 release, 4 resize, 2 set a mark and 1 frees to one; an empty map
    // turns any draw into an allocation.
    const int action = pick(20);
    if (action < 8 || live_.empty()) {
      allocate();
    } else if (action < 13) {
      release();
    } else if (action < 17) {
      resize();
    } else if (action < 19) {
      set_mark();
    } else if (!marks_.empty()) {
      free_to_mark();
    }
    if (HasFatalFailure()) return;
    if (step % 50 == 0) {
      check();
      if (HasFatalFailure()) return;
    }
  }
  check();
}

TEST_F(StorageModel, CountsWhatTheModelHolds) {
  for (int step = 0; step < 400; ++step) {
    if (pick(3) != 0 || live_.empty()) {
      allocate();
    } else {
      release();
    }
  }
  sm_statistics figures{};
  SM_ask_area_statistics(own_area_, &figures);
  std::int32_t bytes = 0;
  std::int32_t blocks = 0;
  for (const auto& [block, entry] : live_) {
    if (entry.area != own_area_) continue;
    // The manager counts the lengths asked for; header, trailer and rounding go into the separate
    // figure with overhead.
    bytes += entry.length;
    ++blocks;
  }
  EXPECT_EQ(figures.persistent.bytes_in_use, bytes);
  EXPECT_EQ(figures.persistent.allocations - figures.persistent.frees, blocks);
  EXPECT_GE(figures.persistent.peak_bytes_in_use, bytes);
  EXPECT_GE(figures.persistent.bytes_from_bsm, figures.persistent.bytes_with_overhead);
}

}  // namespace
