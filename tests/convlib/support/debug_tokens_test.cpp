/*
 * Checks that debug tokens stay unregistered even after they are initialised, registered and
 * switched on, and that their list is empty.
 */
#include <gtest/gtest.h>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"
#include "convlib/support/debug_tokens.h"

namespace norvu::test {
namespace {

TEST(DebugTokens, StayOffWhateverTheyAreGiven) {
  RDEBUG_init_debug_flags("HASH,SM");
  RDEBUG_register_token("HASH");
  RDEBUG_set_flag("HASH", rdebug_on);
  EXPECT_EQ(RDEBUG_ask_flag("HASH", false), rdebug_not_registered);
  EXPECT_NE(RDEBUG_ask_hash_debug(), rdebug_on);

  // Starts as a non-null value that is not dereferenced here, so the null found afterwards must
  // come from the call.
  rdebug_list* list = reinterpret_cast<rdebug_list*>(1);
  EXPECT_EQ(RDEBUG_get_list(&list, 0), 0);
  EXPECT_EQ(list, nullptr);
  RDEBUG_free_list(list);
  ERROR_init_module_no_log_file();
  EXPECT_EQ(raised_code([] { RDEBUG_get_list(nullptr, 0); }), error_internal_code);
}

}  // namespace
}  // namespace norvu::test
