#pragma once

// What the file interface asks of the environment and error modules.

#include <cstdio>
#include <optional>
#include <string>

namespace norvu::inline convlib {

/// A configuration variable: the process environment first, then the environment file. An unset
/// "KVTR_ROOT_DIR" raises, so a caller asking for it holds no owning object.
std::optional<std::string> cfi_variable(const char* name);

/// A note in the system log, naming `source`.
void cfi_note(const char* source, const std::string& text);

/// The stream of the system log.
FILE* cfi_log_stream();

/// The text of an error number from the module that registered it, or nothing.
std::optional<std::string> cfi_decode(int number);

/// Registers the interface's message table with the error module.
void cfi_register_messages();

}  // namespace norvu::inline convlib
