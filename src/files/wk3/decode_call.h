#pragma once

#include "engine/base/bytes.h"
#include "files/codec/text_stack.h"

namespace norvu::inline files {

/// Replaces the arguments on top of the stack by our text of the call that the opcode starts;
/// reads the operands that follow it. False for a call that we cannot express.
bool wk3_decode_call(text_stack& stack, unsigned opcode, byte_reader& in, int trace_level = 0);

}  // namespace norvu::inline files
