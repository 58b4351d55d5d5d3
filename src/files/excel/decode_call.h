#pragma once

#include <optional>

#include "files/codec/text_stack.h"

namespace norvu::inline files {

/// Replaces the arguments on top of the stack by the text of a call of Excel function `number`
/// (`count` arguments, or the table's count), undoing what the encoder changes: Lotus names,
/// 0-based positions, argument order and signs. False for a function that we cannot express.
/// Above trace level 10 a call of a function that has no name in Excel's table is traced.
bool xls_decode_call(text_stack& stack, unsigned number, std::optional<unsigned> count,
                     int trace_level = 0);

}  // namespace norvu::inline files
