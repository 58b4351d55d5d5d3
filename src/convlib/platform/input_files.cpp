#include "convlib/platform/input_files.h"

#include <sys/stat.h>
#include <unistd.h>

namespace norvu::inline convlib {
namespace {

bool same_file(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// A character device ends only when it is a terminal (at its end-of-file key) or the null
/// device; every other one, such as /dev/zero, /dev/full or /dev/urandom, is taken not to.
bool never_ends(int descriptor, const struct stat& facts) {
  if (!S_ISCHR(facts.st_mode) || isatty(descriptor)) return false;
  struct stat null_device {};
  return stat("/dev/null", &null_device) != 0 || facts.st_rdev != null_device.st_rdev;
}

}  // namespace

platform_input platform_open_input(const char* name) {
  std::FILE* stream = std::fopen(name, "rb");
  if (stream == nullptr) return {platform_input_status::failed, nullptr};

  platform_input_status status = platform_input_status::opened;
  struct stat facts {};
  struct stat console {};
  if (fstat(fileno(stream), &facts) != 0 || S_ISDIR(facts.st_mode)) {
    status = platform_input_status::failed;
  } else if (never_ends(fileno(stream), facts)) {
    status = platform_input_status::never_ends;
  } else if (fstat(STDIN_FILENO, &console) == 0 && same_file(facts, console)) {
    std::fclose(stream);
    return {status, stdin};
  } else {
    return {status, stream};
  }
  std::fclose(stream);
  return {status, nullptr};
}

}  // namespace norvu::inline convlib
