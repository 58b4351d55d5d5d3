/*
 * Answers every debug-switch call with a fixed result and keeps no state, so setting or
 * registering a name has no effect on later questions.
 */
#include "convlib/support/debug_tokens.h"

#include "convlib/error/error.h"

namespace norvu::inline convlib {

void RDEBUG_init_module() {}
void RDEBUG_init_debug_flags(const char*) {}
void RDEBUG_register_token(const char*) {}
void RDEBUG_set_flag(const char*, int) {}
int RDEBUG_ask_flag(const char*, bool) {
  return rdebug_not_registered;
}
int RDEBUG_ask_hash_debug() {
  return rdebug_hash_debug;
}

int RDEBUG_get_list(rdebug_list** list, int) {
  // The pointer must not be null, since the result is written through it.
  if (!list) ERROR_internal(__FILE__, __LINE__, "Null list passed to RDEBUG module\n");
  *list = nullptr;
  return 0;
}

void RDEBUG_free_list(rdebug_list*) {}

}  // namespace norvu::inline convlib
