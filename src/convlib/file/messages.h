#pragma once

// The texts of the file interface's statuses.

#include "convlib/error/error.h"

namespace norvu::inline convlib {

/// The decoder the error module calls for numbers 1020000 + code.
const char* cfi_decode_number(int number);

/// Rows {1020000 + code, text} for codes 1..183, ended by a row with code 0.
const error_message_row* cfi_message_table();

}  // namespace norvu::inline convlib
