/*
 * Keeps one process-wide table of file calls, handed out by reference so that its entries can be
 * replaced.
 */
#include "files/io/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace norvu::inline files {

file_system_calls& file_system() {
  // `open` is variadic, so a lambda gives it the fixed signature of the table.
  static file_system_calls calls{
      .access = ::access,
      .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      .write = ::write,
      .fsync = ::fsync,
      .close = ::close,
      .rename = std::rename,
  };
  return calls;
}

}  // namespace norvu::inline files
