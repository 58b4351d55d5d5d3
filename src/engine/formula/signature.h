#pragma once

// How the arguments of a call meet the descriptors of a built-in function.

#include <optional>

#include "engine/base/message.h"
#include "engine/formula/function_row.h"

namespace norvu::inline engine {

/// What is wrong with a call of `count` arguments, if anything.
std::optional<message> signature_check_count(const fn_signature& signature, int count);

/// The descriptor of argument `index` in a call of `count` arguments that passed the check. A
/// repeating descriptor takes the arguments that those before and after it leave.
const fn_arg_desc& signature_descriptor(const fn_signature& signature, int index, int count);

}  // namespace norvu::inline engine
