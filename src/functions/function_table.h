#pragma once

#include <span>
#include <string_view>

#include "engine/formula/function_row.h"

namespace norvu::inline functions {

/// The rows of all built-in @functions, in the byte order of their names.
std::span<const fn_entry* const> func_table();

/// The built-in row of an upper-case name without its "@"; null when there is none.
const fn_entry* func_lookup(std::string_view name);

/// Gives the engine the built-in and the external functions, for the rest of the run.
void functions_connect();

}  // namespace norvu::inline functions
