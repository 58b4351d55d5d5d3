#pragma once

#include <sys/types.h>

#include <cstddef>

namespace norvu::inline files {

/// The system calls by which files are written. Tests put failing ones in their place.
struct file_system_calls {
  int (*access)(const char* path, int mode);
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int descriptor, const void* bytes, std::size_t count);
  int (*fsync)(int descriptor);
  int (*close)(int descriptor);
  int (*rename)(const char* from, const char* to);
};

/// The calls in use; they start as the operating system's.
file_system_calls& file_system();

}  // namespace norvu::inline files
