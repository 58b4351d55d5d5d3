#pragma once

// The operating-system services under start-up, the error module, the environment and the
// code sets. Nothing else in the runtime library calls the system for them.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace norvu::inline convlib {

/// A process environment value, or null.
const char* platform_getenv(const char* name);
/// False when the system refuses.
bool platform_setenv(const char* name, const char* value);
/// Every NAME=value entry of the process environment, in its order.
char** platform_environment();

/// The standard temporary directory, without a trailing "/".
std::string platform_temp_directory();
/// The system time in 100-nanosecond units since 1601, or 0.
std::uint64_t platform_file_time();
/// The local time in the C library's asctime form, with its newline.
std::string platform_asctime();

struct platform_system_names {
  std::string system, node, release, version, machine;
};
platform_system_names platform_uname();

/// Opens `name` for writing and reading, empty. It is created for this user alone, and an
/// existing file is emptied only when it is a regular file of this user: never through a link.
std::FILE* platform_open_private_file(const char* name);
bool platform_remove_file(const char* name);
/// Opens a regular file for reading; null for anything else.
std::FILE* platform_open_regular_file(const char* name);

using platform_signal_action = void (*)(int signal, int code);
/// Catches `signal` on an alternate stack and hands it, with its `si_code`, to `action`; the
/// catch stays in place after delivery.
bool platform_catch_signal(int signal, platform_signal_action action);
bool platform_signal_is_ignored(int signal);

/// The code-set name of the user's locale (`nl_langinfo(CODESET)`), after setting every
/// category from the environment and the numbers to "C".
std::string platform_locale_codeset();

}  // namespace norvu::inline convlib
