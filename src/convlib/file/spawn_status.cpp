// The status files through which a spawned program hands a text back: "spawn_<pid>.tmp" in the
// temporary directory, holding a 4-byte length and the text.

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "convlib/file/cfi.h"
#include "convlib/file/spawn.h"
#include "convlib/file/ud_channels.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

namespace {

std::string status_file(int pid) {
  return platform::temporary_directory() + "/spawn_" + std::to_string(pid) + ".tmp";
}

/// The text of a status file, or a status: 1 when there is no file.
int read_status_file(const std::string& path, std::string& text) {
  const int fd = posix::open(path, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT ? 1 : cfi::cannot_get_status;
  posix::file_status status;
  std::int32_t length = 0;
  int result = 0;
  if (posix::fstat(fd, status) != 0 || !status.regular || status.owner != platform::user_id() ||
      posix::read(fd, &length, sizeof length) != sizeof length || length < 0 ||
      length > cfi_spec_capacity) {
    result = cfi::cannot_get_status;
  } else {
    text.assign(static_cast<std::size_t>(length), '\0');
    if (posix::read(fd, text.data(), text.size()) != length) result = cfi::cannot_get_status;
  }
  posix::close(fd);
  return result;
}

}  // namespace

void fm2350_(const counted_spec* text, int* st) {
  const std::optional<std::string_view> value = counted_view(*text);
  if (!value) {
    *st = cfi::cannot_set_status;
    return;
  }
  const int fd = ud_open_private(status_file(platform::process_id()));
  if (fd < 0) {
    *st = cfi::cannot_set_status;
    return;
  }
  std::vector<char> record(4 + value->size());
  const std::int32_t length = static_cast<std::int32_t>(value->size());
  std::memcpy(record.data(), &length, sizeof length);
  value->copy(record.data() + 4, value->size());
  const bool written = posix::write(fd, record.data(), record.size()) >= 0;
  *st = posix::close(fd) == 0 && written ? 0 : cfi::cannot_set_status;
}

void fm2351_(const int* pid, counted_spec* text, int* st) {
  text->length = 0;
  int ignored = 0;
  fm2340_(pid, &ignored, st);
  if (*st < 0 || *pid <= 0) {
    *st = cfi::cannot_get_process;
    return;
  }
  const std::string path = status_file(*pid);
  std::string value;
  const int read = read_status_file(path, value);
  if (read == 1) {
    *st = 0;
    return;
  }
  platform::remove_file(path);
  *st = read;
  if (read == 0) counted_store(*text, value);
}

}  // namespace norvu::inline convlib
