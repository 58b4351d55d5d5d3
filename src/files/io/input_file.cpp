/*
 * Reads files through a POSIX descriptor that is opened on construction and closed on destruction.
 * The two free functions build on it with a single read, sized from the file's status or by the
 * caller.
 */
#include "files/io/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace norvu::inline files {

input_file::input_file(const std::string& path)
    : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

input_file::~input_file() {
  if (is_open()) close(descriptor_);
}

bool input_file::read(std::string& bytes, std::size_t count) {
  std::size_t filled = bytes.size();
  bytes.resize(filled + count);
  ssize_t got = 1;
  // An interrupted call is retried and a short one is continued where it stopped. `got` starts at
  // 1 so that the loop is entered, and a `count` of zero succeeds without a call.
  while (filled < bytes.size() && (got > 0 || (got < 0 && errno == EINTR))) {
    got = ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
    if (got > 0) filled += got;
  }
  bytes.resize(filled);
  return got >= 0;
}

std::optional<std::size_t> input_file::size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

std::optional<std::string> file_read_all(const std::string& path) {
  constexpr std::size_t size_when_unknown = 1'000'000;
  input_file file{path};
  std::string bytes;
  if (!file.is_open() || !file.read(bytes, file.size().value_or(size_when_unknown))) {
    return std::nullopt;
  }
  return bytes;
}

std::string file_read_start(const std::string& path, std::size_t count) {
  input_file file{path};
  std::string bytes;
  if (!file.is_open() || !file.read(bytes, count)) bytes.clear();
  return bytes;
}

}  // namespace norvu::inline files
