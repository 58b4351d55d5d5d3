/*
 * Pins down the hash table's behaviour case by case: sizing, key codes, refused operations, walks,
 * deletion callbacks, ball searches and printed statistics. Much of the table's inner state is
 * seen only through its statistics, which the fixture captures from standard output. Tests delete
 * the tables they create, as the module keeps a list of those in use and reports on them together.
 * Errors are checked by running the call under raised_code, which gives back the code raised.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "convlib/storage/hash_record.h"
#include "convlib/storage/hash_table.h"
#include "convlib/storage/storage_manager.h"
#include "raised.h"

using namespace norvu;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HashTable : public testing::Test {
 protected:
  // Initialising again before every test must be harmless, since the module lives as long as the
  // process.
  void SetUp() override { RT_HASH_init_module(); }

  // Returns the printed report as text. A detail of 0 gives the summary, while 2 also lists the
  // entries.
  static std::string statistics(rt_hash_table* table, int detail) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RT_HASH_print_statistics(table, rt_hash_to_stdout, detail), rt_hash_valid_table);
    return testing::internal::GetCapturedStdout();
  }

  // The first number is how many keys are expected, the second how many of them should share a
  // slot.
  static rt_hash_table* integer_table(std::int32_t expected, std::int32_t desired) {
    return RT_HASH_create_table(rt_hash_integer_key, rt_hash_integer_data, nullptr, nullptr,
                                nullptr, expected, desired);
  }
};

TEST_F(HashTable, SizesItsSlotsFromTheExpectedKeys) {
  rt_hash_table* table = integer_table(29, 1);
  EXPECT_THAT(statistics(table, 0), HasSubstr("Number of slots = 29\n"));
  RT_HASH_delete_table(table);
  // Ten keys at three per slot need 3.33 slots, which is rounded up to 4.
  table = integer_table(10, 3);
  EXPECT_THAT(statistics(table, 0), HasSubstr("Number of slots = 4\n"));
  RT_HASH_delete_table(table);
  table =
      RT_HASH_create_table(rt_hash_string_key, rt_hash_tag_data, nullptr, nullptr, nullptr, 1, 1);
  EXPECT_EQ(RT_HASH_ask_key_type(table), rt_hash_string_key);
  EXPECT_EQ(RT_HASH_ask_data_type(table), rt_hash_tag_data);
  RT_HASH_delete_table(table);
  // An expected count of 0 and an unknown key type are both refused as internal errors.
  EXPECT_EQ(raised_code([] { integer_table(0, 1); }), error_internal_code);
  EXPECT_EQ(raised_code([] {
              RT_HASH_create_table(9, rt_hash_integer_data, nullptr, nullptr, nullptr, 1, 1);
            }),
            error_internal_code);
}

// The code is a weighted sum in which 'a' counts 0 and 'b' counts 1. The second character weighs
// 91, so "ab" gives 0 + 1 * 91. The sixth weighs 1 again like the first, so "aaaaab" gives 1. The
// code is not yet reduced to a slot number: this table expects a single key, yet 91 comes back.
TEST_F(HashTable, CodesStringsByTheirAlphabet) {
  rt_hash_table* table =
      RT_HASH_create_table(rt_hash_string_key, rt_hash_tag_data, nullptr, nullptr, nullptr, 1, 1);
  EXPECT_EQ(rt_hash_key_code(*table, "a"), 0u);
  EXPECT_EQ(rt_hash_key_code(*table, "b"), 1u);
  EXPECT_EQ(rt_hash_key_code(*table, "ab"), 91u);
  EXPECT_EQ(rt_hash_key_code(*table, "aaaaab"), 1u);
  RT_HASH_delete_table(table);
}

TEST_F(HashTable, KeepsTheOldDataWhenAnAddIsRefused) {
  rt_hash_table* table = integer_table(8, 1);
  const std::int32_t key = 42;
  const std::int32_t first = 1;
  const std::int32_t second = 2;
  RT_HASH_add_key(table, &key, &first);
  // The refused add must leave the value 1 in place and name the key in its message. Only the
  // quiet form may replace the data, which the second lookup confirms.
  EXPECT_EQ(raised_code([&] { RT_HASH_add_key(table, &key, &second); }), rt_hash_existing_key);
  const char* message = nullptr;
  ERROR_ask_last_error(nullptr, nullptr, &message);
  EXPECT_STREQ(message, "Asked to add key for existing key 42");
  std::int32_t found = 0;
  RT_HASH_find_key(table, &key, &found);
  EXPECT_EQ(found, first);
  RT_HASH_add_key_quietly(table, &key, &second);
  RT_HASH_find_key(table, &key, &found);
  EXPECT_EQ(found, second);
  RT_HASH_delete_table(table);
}

// The access total must stay 0, so a quiet delete that finds nothing leaves no trace in the
// statistics.
TEST_F(HashTable, DoesNotCountAQuietDeleteOfAMissingKey) {
  rt_hash_table* table = integer_table(8, 1);
  const std::int32_t key = 7;
  RT_HASH_delete_key_quietly(table, &key);
  EXPECT_THAT(statistics(table, 0), HasSubstr("Total accesses = 0\n"));
  RT_HASH_delete_table(table);
}

TEST_F(HashTable, RefusesAStringKeyOverLongerThan255) {
  rt_hash_table* table =
      RT_HASH_create_table(rt_hash_string_key, rt_hash_tag_data, nullptr, nullptr, nullptr, 1, 1);
  const std::string longest(255, 'k');
  const std::string longer(256, 'k');
  const std::uint32_t data = 5;
  RT_HASH_add_key(table, longest.c_str(), &data);
  EXPECT_EQ(raised_code([&] { RT_HASH_add_key(table, longer.c_str(), &data); }),
            rt_hash_key_too_long);
  // The count shows that the key of 255 characters went in and that the refused one of 256 was not
  // partly added.
  EXPECT_EQ(RT_HASH_ask_number_of_keys(table), 1);
  RT_HASH_delete_table(table);
}

// Guards against growth without end: doubling the slots normally shortens chains, but cannot split
// keys with equal codes.
TEST_F(HashTable, StopsDoublingForKeysThatShareOneCode) {
  // Every run of a's codes to 0, so one chain holds them all however many slots there are.
  rt_hash_table* table =
      RT_HASH_create_table(rt_hash_string_key, rt_hash_tag_data, nullptr, nullptr, nullptr, 4, 1);
  for (std::uint32_t length = 1; length <= 200; ++length) {
    const std::string key(length, 'a');
    RT_HASH_add_key(table, key.c_str(), &length);
  }
  // Lookups in the long chain are repeated too, as they must not push the slots past the bound
  // either.
  for (int round = 0; round < 200; ++round) RT_HASH_is_key_present(table, "aaa");
  const std::string shown = statistics(table, 0);
  const auto at = shown.find("Number of slots = ");
  ASSERT_NE(at, std::string::npos);
  // The offset 18 is the length of the label searched for, so the number begins there and stoi
  // stops at the line's end. The bound works out at 3200 slots for 200 keys.
  EXPECT_LE(std::stoi(shown.substr(at + 18)), 8 * 200 * 2);
  RT_HASH_delete_table(table);
}

// Deletes the very entry being visited, after which the key pointer should not be used again, and
// counts the visit.
int delete_own_entry(rt_hash_table* table, const void* key, const void* /*data*/, void* count) {
  RT_HASH_delete_key(table, key);
  ++*static_cast<int*>(count);
  return 1;
}

TEST_F(HashTable, LetsAWalkDeleteTheEntryItIsGiven) {
  // The table is made for 2 keys but receives 500, so the walk is tested on one that has far
  // outgrown its first size. Every entry must be visited once although each disappears during its
  // visit.
  rt_hash_table* table = integer_table(2, 1);
  for (std::int32_t key = 0; key < 500; ++key) RT_HASH_add_key(table, &key, &key);
  int visited = 0;
  RT_HASH_iterate_table(table, delete_own_entry, &visited);
  EXPECT_EQ(visited, 500);
  EXPECT_EQ(RT_HASH_ask_number_of_keys(table), 0);
  RT_HASH_delete_table(table);
}

int by_value(const void* a, const void* b) {
  std::int32_t x;
  std::int32_t y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  // Subtracting the two comparisons yields -1, 0 or 1 and cannot overflow, unlike x - y for values
  // far apart.
  return (x > y) - (x < y);
}

int gather(rt_hash_table* /*table*/, const void* key, const void* /*data*/, void* keys) {
  std::int32_t value;
  std::memcpy(&value, key, 4);
  static_cast<std::vector<std::int32_t>*>(keys)->push_back(value);
  // Returning 0 ends the walk after the current key has been stored. In sorted order 10 and 20
  // continue and 30 stops, so 40 and 50 are not visited.
  return value < 30 ? 1 : 0;
}

TEST_F(HashTable, WalksInTheComparatorsOrder) {
  rt_hash_table* table = RT_HASH_create_table(rt_hash_integer_key, rt_hash_integer_data, by_value,
                                              nullptr, nullptr, 8, 1);
  for (const std::int32_t key : {50, 10, 40, 20, 30}) RT_HASH_add_key(table, &key, &key);
  std::vector<std::int32_t> keys;
  RT_HASH_iterate_sorted_table(table, gather, &keys);
  EXPECT_THAT(keys, ElementsAre(10, 20, 30));
  // A table created without a comparator has no order to walk in, so the sorted walk raises
  // instead of choosing one.
  rt_hash_table* plain = integer_table(8, 1);
  EXPECT_EQ(raised_code([&] { RT_HASH_iterate_sorted_table(plain, gather, &keys); }),
            rt_hash_no_comparator);
  RT_HASH_delete_table(table);
  RT_HASH_delete_table(plain);
}

// The last argument is the pointer given when the table was created, here the running total.
void count_deletion(rt_hash_table* /*table*/, const void* /*key*/, const void* data, void* total) {
  std::int32_t value;
  std::memcpy(&value, data, 4);
  *static_cast<std::int32_t*>(total) += value;
}

TEST_F(HashTable, TellsEachDeletion) {
  std::int32_t total = 0;
  rt_hash_table* table = RT_HASH_create_table(rt_hash_tag4_key, rt_hash_integer_data, nullptr,
                                              count_deletion, &total, 4, 1);
  // The first two keys differ only in their fourth number, so all four must take part in the
  // comparison for the right entry to be deleted.
  const std::uint32_t keys[3][4] = {{1, 2, 3, 4}, {1, 2, 3, 5}, {9, 9, 9, 9}};
  const std::int32_t values[3] = {1, 10, 100};
  for (int i = 0; i < 3; ++i) RT_HASH_add_key(table, keys[i], &values[i]);
  RT_HASH_delete_key(table, keys[1]);
  EXPECT_EQ(total, 10);
  RT_HASH_delete_table(table);
  // Deleting the table reports the entries still in it as well: 10 from before, plus 1 and 100.
  // The total must therefore outlive the table.
  EXPECT_EQ(total, 111);
}

TEST_F(HashTable, FindsThePointsInABall) {
  rt_hash_table* table = RT_HASH_create_table(rt_hash_double3_key, rt_hash_pointer_data, nullptr,
                                              nullptr, nullptr, 16, 2);
  // The stored pointer is arbitrary; only the keys matter in this test.
  void* data = table;
  for (int i = 0; i < 10; ++i) {
    const double point[3] = {static_cast<double>(i), 0, 0};
    RT_HASH_add_key(table, point, &data);
  }
  const double two[3] = {2, 0, 0};
  EXPECT_EQ(RT_HASH_is_key_present(table, two), 1);
  const double centre[3] = {4.5, 0, 0};
  std::int32_t count = 0;
  double* points = nullptr;
  // With centre 4.5 and radius 2 the ball reaches from 2.5 to 6.5 along x, so the points 3, 4, 5
  // and 6 lie inside.
  RT_HASH_ask_3d_ball(table, 2.0, centre, &count, &points);
  ASSERT_EQ(count, 4);
  std::vector<double> xs;
  xs.reserve(static_cast<std::size_t>(count));
  // Points are returned as three doubles in a row, so x is at every third place. They are sorted
  // before comparison because the search promises no order.
  for (int i = 0; i < count; ++i) xs.push_back(points[3 * i]);
  std::sort(xs.begin(), xs.end());
  EXPECT_THAT(xs, ElementsAre(3, 4, 5, 6));
  // The array of points belongs to the caller and is released through the storage manager.
  SM_free(points);
  rt_hash_table* flat = integer_table(4, 1);
  const std::int32_t key = 1;
  RT_HASH_add_key(flat, &key, &key);
  EXPECT_EQ(raised_code([&] { RT_HASH_ask_3d_ball(flat, 1, centre, &count, &points); }),
            rt_hash_not_3d_keys);
  RT_HASH_delete_table(table);
  RT_HASH_delete_table(flat);
}

TEST_F(HashTable, ReportsEveryTableAndItsEntries) {
  rt_hash_table* table = integer_table(4, 1);
  const std::int32_t key = 3;
  const std::int32_t data = -8;
  RT_HASH_add_key(table, &key, &data);
  testing::internal::CaptureStdout();
  RT_HASH_print_all_statistics(rt_hash_to_stdout, 2);
  const std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_THAT(shown, HasSubstr("RT_HASH statistics for all currently defined tables.\n"));
  // Numbering in the joint report starts at 1.
  EXPECT_THAT(shown, HasSubstr("\n\nTable number: 1.\nTable resides at 0x"));
  EXPECT_THAT(shown, HasSubstr("Key = 3,  Data = -8\n"));
  // The second argument selects the destination, and a value of 2 is refused.
  EXPECT_EQ(raised_code([&] { RT_HASH_print_statistics(table, 2, 0); }), error_internal_code);
  RT_HASH_delete_table(table);
}

}  // namespace

namespace {

// The second delete finds the key gone and raises, which leaves the walk from inside the callback,
// so the return is not reached.
int delete_twice(rt_hash_table* table, const void* key, const void* /*data*/, void* /*user*/) {
  RT_HASH_delete_key(table, key);
  RT_HASH_delete_key(table, key);
  return 1;
}

TEST(HashTableWalks, EndWhenAVisitRaises) {
  RT_HASH_init_module();
  rt_hash_table* table = RT_HASH_create_table(rt_hash_integer_key, rt_hash_integer_data, nullptr,
                                              nullptr, nullptr, 4, 1);
  for (std::int32_t key = 0; key < 10; ++key) RT_HASH_add_key(table, &key, &key);
  EXPECT_EQ(raised_code([table] { RT_HASH_iterate_table(table, delete_twice, nullptr); }),
            rt_hash_missing_key);
  // The table counts the walks in progress. The count must drop back to 0 even when an error cuts
  // a walk short, or the table would still look as if it were being walked.
  EXPECT_EQ(table->walks, 0);
  // The first visit deleted one of the ten keys before it raised, and no further visit took place.
  EXPECT_EQ(RT_HASH_ask_number_of_keys(table), 9);
  RT_HASH_delete_table(table);
}

}  // namespace
