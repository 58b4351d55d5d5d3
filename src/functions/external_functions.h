#pragma once

// The @functions that hosts serve. Names are compared byte for byte, and formulas use upper case.
// An entry is never removed, since parsed formulas point at it.

#include <string_view>

#include "engine/formula/function_row.h"
#include "functions/host_call_port.h"

namespace norvu::inline functions {

/// The entry of that name; a new one is not installed.
const fn_entry& ext_function_lookup(std::string_view name);

/// Binds the name to a host, in place of any other.
void ext_function_register(std::string_view name, ext_function_binding binding);

/// Uninstalls every function that the channel serves.
void ext_function_unbind_channel(int channel);

/// Calls the host from within an evaluation. Its error text goes to the message line, once in each
/// recalculation, and "remote function error" is raised.
eval_value ext_function_call(const fn_entry& entry, eval_args args);

}  // namespace norvu::inline functions
