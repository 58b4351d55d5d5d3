/*
 * Applies the same random sequence of adds, changes, deletes and lookups to the hash table and to
 * a standard map, comparing the key count after every step. At the end the whole contents are read
 * back in two ways, by callback and by stepping, and both must equal the map.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "convlib/storage/hash_table.h"
#include "raised.h"

// A string-keyed table against std::map under random operations, with a small start so that
// it rehashes on the way.

using namespace norvu;

namespace {

// Returning 1 lets the walk go on. The value is copied out bytewise, so nothing is assumed about
// the alignment of the stored data.
int collect(rt_hash_table* /*table*/, const void* key, const void* data, void* user_data) {
  auto& seen = *static_cast<std::map<std::string, std::int32_t>*>(user_data);
  std::int32_t value;
  std::memcpy(&value, data, sizeof value);
  seen.emplace(static_cast<const char*>(key), value);
  return 1;
}

// Keys have 1 to 12 characters from an alphabet of 11. The short ones recur often, so operations
// meet both present and missing keys.
std::string random_key(std::mt19937& random) {
  static const std::string letters = "abcXYZ019!@";
  std::string key(1 + random() % 12, 'a');
  for (char& c : key) c = letters[random() % letters.size()];
  return key;
}

TEST(HashModel, AgreesWithAMapThroughRandomOperations) {
  RT_HASH_init_module();
  rt_hash_table* table = RT_HASH_create_table(rt_hash_string_key, rt_hash_integer_data, nullptr,
                                              nullptr, nullptr, 4, 1);
  std::map<std::string, std::int32_t> model;
  // The fixed seed makes a failure repeatable, as the generator's sequence is set by the standard.
  std::mt19937 random{1470000};
  for (std::int32_t step = 0; step < 20000; ++step) {
    const std::string key = random_key(random);
    const bool present = model.contains(key);
    switch (random() % 6) {
      case 0:
        // Raising is tried only at steps divisible by 25. The refused call must change nothing, so
        // the model is left alone.
        if (present && step % 25 == 0) {
          EXPECT_EQ(raised_code([&] { RT_HASH_add_key(table, key.c_str(), &step); }),
                    rt_hash_existing_key);
        } else if (!present) {
          RT_HASH_add_key(table, key.c_str(), &step);
          model[key] = step;
        }
        break;
      case 1:
        // The quiet add inserts a new key or replaces the data of an existing one, just as the
        // assignment to the model does.
        RT_HASH_add_key_quietly(table, key.c_str(), &step);
        model[key] = step;
        break;
      case 2:
        if (present) {
          RT_HASH_change_data(table, key.c_str(), &step);
          model[key] = step;
        }
        break;
      case 3:
        // A missing key is no error for the quiet delete, and erase on the map ignores it
        // likewise.
        RT_HASH_delete_key_quietly(table, key.c_str());
        model.erase(key);
        break;
      case 4:
        if (present) {
          RT_HASH_delete_key(table, key.c_str());
          model.erase(key);
        } else if (step % 25 == 0) {
          EXPECT_EQ(raised_code([&] { RT_HASH_delete_key(table, key.c_str()); }),
                    rt_hash_missing_key);
        }
        break;
      default: {
        std::int32_t found = -1;
        ASSERT_EQ(RT_HASH_find_key(table, key.c_str(), &found), present ? 1 : 0);
        if (present) {
          ASSERT_EQ(found, model[key]);
        }
      }
    }
    ASSERT_EQ(RT_HASH_ask_number_of_keys(table), static_cast<std::int32_t>(model.size()));
  }
  std::map<std::string, std::int32_t> walked;
  RT_HASH_iterate_table(table, collect, &walked);
  EXPECT_EQ(walked, model);

  std::map<std::string, std::int32_t> stepped;
  // Stepping starts from the rewound position. The loop fetches before it tests, because the call
  // that sets at_end delivers no entry.
  RT_HASH_rewind_table(table);
  char key[256];
  std::int32_t data = 0;
  int at_end = 0;
  for (RT_HASH_get_next(table, key, &data, &at_end); at_end == 0;
       RT_HASH_get_next(table, key, &data, &at_end)) {
    stepped.emplace(key, data);
  }
  EXPECT_EQ(stepped, model);
  RT_HASH_delete_table(table);
}

}  // namespace
