/*
 * Checks that freeing to a mark releases just the transient blocks that belong to it or to later
 * marks, also after blocks were reattached or reallocated. Each test starts and ends with no
 * transient blocks, so the byte counts can be compared with plain sums.
 */
#include <gmock/gmock.h>

#include "convlib/storage/storage_marks.h"
#include "convlib/storage/storage_statistics.h"
#include "storage_fixture.h"

using namespace norvu;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StorageMarks : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    SM_free_all_transient();
  }
  void TearDown() override {
    SM_free_all_transient();
    EXPECT_EQ(SM_validate_all(), sm_ok);
    StorageTest::TearDown();
  }

  static std::int32_t transient_in_use() {
    sm_statistics figures{};
    SM_ask_statistics(&figures);
    return figures.transient.bytes_in_use;
  }
};

TEST_F(StorageMarks, FreeWhatCameAfterThem) {
  void* before = SM_alloc(10);
  const std::int32_t outer = SM_set_mark();
  void* first = SM_alloc(20);
  const std::int32_t inner = SM_set_mark();
  void* second = SM_alloc(30);
  // 10 + 20 + 30 bytes; freeing to the inner mark takes off 30, and to the outer one another 20.
  EXPECT_EQ(transient_in_use(), 60);
  SM_free_to_mark(inner);
  EXPECT_EQ(transient_in_use(), 30);
  EXPECT_EQ(SM_validate(first), sm_ok);
  SM_free_to_mark(outer);
  EXPECT_EQ(transient_in_use(), 10);
  EXPECT_EQ(SM_validate(before), sm_ok);
  EXPECT_THAT(taken_codes(), IsEmpty());
  // The inner mark went away with the outer one, so its number is no longer accepted.
  SM_free_to_mark(inner);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_bad_mark));
  (void)second;
}

TEST_F(StorageMarks, DoNotShowInTheFigures) {
  SM_alloc(100);
  sm_statistics before{};
  SM_ask_statistics(&before);
  SM_set_mark();
  SM_set_mark();
  sm_statistics after{};
  SM_ask_statistics(&after);
  EXPECT_EQ(after.transient.bytes_in_use, before.transient.bytes_in_use);
  EXPECT_EQ(after.transient.peak_bytes_in_use, before.transient.peak_bytes_in_use);
}

TEST_F(StorageMarks, LetABlockMoveBetweenMarks) {
  void* survivor = SM_alloc(16);
  const std::int32_t mark = SM_set_mark();
  void* attached = SM_alloc(16);
  void* kept = SM_alloc(16);
  // Puts the block before the mark, so freeing to that mark spares it.
  SM_attach_to_previous_mark(kept, mark);
  const std::int32_t later = SM_set_mark();
  // The oldest block now belongs to the newest mark and is freed first.
  SM_attach_to_mark(survivor, later);
  SM_free_to_mark(later);
  EXPECT_EQ(SM_validate(attached), sm_ok);
  EXPECT_EQ(SM_validate(kept), sm_ok);
  SM_free_to_mark(mark);
  EXPECT_EQ(SM_validate(kept), sm_ok);
  void* persistent = SM_alloc_persistent(16);
  // Marks govern transient blocks only; a persistent one is reported and left as it is.
  SM_attach_to_same_mark(persistent, kept);
  EXPECT_THAT(taken_codes(), ElementsAre(sm_persistent_block));
  SM_free(persistent);
}

TEST_F(StorageMarks, FollowAReallocatedBlock) {
  const std::int32_t mark = SM_set_mark();
  void* block = SM_alloc(16);
  void* fence = SM_alloc(16);
  // The fence blocks growth in place, so the block moves; it must take its mark along, or 4000
  // bytes would remain.
  void* moved = SM_realloc(block, 4000);
  ASSERT_NE(moved, block);
  SM_free_to_mark(mark);
  EXPECT_EQ(transient_in_use(), 0);
  (void)fence;
}

}  // namespace
