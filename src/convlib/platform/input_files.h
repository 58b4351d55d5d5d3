#pragma once

// Opening the file that a program converts: for reading only, whatever kind of file it is.

#include <cstdio>

namespace norvu::inline convlib {

enum class platform_input_status {
  opened,
  failed,      ///< it cannot be opened for reading, or it is a directory
  never_ends,  ///< a device that gives data without end, such as /dev/zero
};

struct platform_input {
  platform_input_status status;
  /// The stream, or null. An input that is the process's standard input, such as /dev/stdin, is
  /// `stdin` itself: a second stream would miss what the first has buffered, or start again at
  /// the beginning of a file.
  std::FILE* stream;
};

/// Opens `name` for reading only, so that a pipe ends when its writers are gone. A named pipe
/// waits for its writer.
platform_input platform_open_input(const char* name);

}  // namespace norvu::inline convlib
