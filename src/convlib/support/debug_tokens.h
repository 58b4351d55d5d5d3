#pragma once

// Named debug switches that modules ask before writing trace output. Every switch is off and
// stays off whatever it is given, so no trace output ever appears.

namespace norvu::inline convlib {

enum rdebug_flag : int { rdebug_off = 0, rdebug_on = 1, rdebug_not_registered = 2 };

/// Neither on nor off; callers treat only 1 as on.
inline constexpr int rdebug_hash_debug = -7;

struct rdebug_list;

void RDEBUG_init_module();
void RDEBUG_init_debug_flags(const char* value);
void RDEBUG_register_token(const char* name);
void RDEBUG_set_flag(const char* name, int value);
int RDEBUG_ask_flag(const char* name, bool quiet);
int RDEBUG_ask_hash_debug();
/// Sets the list to null; a null list pointer is an internal error.
int RDEBUG_get_list(rdebug_list** list, int value);
void RDEBUG_free_list(rdebug_list* list);

}  // namespace norvu::inline convlib
