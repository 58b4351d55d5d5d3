/*
 * Linux calls are turned here into the results the file interface expects, often -1 or an empty
 * optional on failure with errno telling why. The status queries share one translation of the
 * system's raw record. A directory listing is opened, stepped entry by entry and closed; its
 * handle remembers the last name, so that the entry's status can be asked before the next step.
 * Opening, reading and writing start again when a signal interrupts them.
 */
#include "convlib/platform/posix_shims.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <utility>

namespace norvu::inline convlib {

namespace posix {

struct directory_handle {
  DIR* search = nullptr;
  std::string last;
};

// Runs when a listing's owner lets it go. After `closedir` has taken the stream out, `search` is
// null and only the handle itself is freed.
void directory_closer::operator()(directory_handle* handle) const {
  if (handle->search != nullptr) ::closedir(handle->search);
  delete handle;
}

namespace {

constexpr std::size_t uts_field = 13;

void take_status(const struct stat& raw, file_status& status) {
  status.directory = S_ISDIR(raw.st_mode);
  status.regular = S_ISREG(raw.st_mode);
  status.link = S_ISLNK(raw.st_mode);
  // Keeps the permission, set-id and sticky bits and drops the file type, which the three flags
  // above carry: 0100644 becomes 0644.
  status.mode = raw.st_mode & 07777;
  status.size = static_cast<std::uint64_t>(raw.st_size);
  status.modified = raw.st_mtim.tv_sec;
  status.accessed = raw.st_atim.tv_sec;
  status.created = raw.st_mtim.tv_sec;
  status.owner = raw.st_uid;
}

std::string cut(const char* field) {
  return std::string{field}.substr(0, uts_field);
}

bool ends_as_program(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // The dot and three more characters are needed: "a.c" has only two characters from its dot and
  // is turned down here.
  if (dot == std::string_view::npos || name.size() - dot < 4) return false;
  std::string extension;
  for (const char c : name.substr(dot, 4)) {
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension == ".exe" || extension == ".cmd" || extension == ".bat" || extension == ".com";
}

}  // namespace

directory opendir(const std::string& path) {
  DIR* search = ::opendir(path.c_str());
  if (search == nullptr) return nullptr;
  auto owned = std::make_unique<directory_handle>();
  owned->search = search;
  return directory{owned.release()};
}

std::optional<std::string> readdir(directory_handle& handle) {
  for (;;) {
    // The C library returns null both at the end and on an error, and sets errno only for the
    // error. Clearing it first lets a caller tell them apart: 0 means the end.
    errno = 0;
    const dirent* entry = ::readdir(handle.search);
    if (entry == nullptr) return std::nullopt;
    if (std::string_view{entry->d_name} == ".") continue;
    // Copied because the next read may overwrite the entry; `dirstat` needs the name later. ".."
    // is not skipped and comes back like any other entry.
    handle.last = entry->d_name;
    return handle.last;
  }
}

int closedir(directory handle) {
  if (handle == nullptr) return 1;
  // Taking the stream out of the handle keeps the deleter, which runs when `handle` goes out of
  // scope, from closing it a second time.
  DIR* search = std::exchange(handle->search, nullptr);
  return ::closedir(search) == 0 ? 0 : 1;
}

int filestat(const std::string& path, file_status& status) {
  struct stat raw {};
  if (::lstat(path.c_str(), &raw) != 0) return -1;
  take_status(raw, status);
  return 0;
}

int dirstat(directory_handle& handle, file_status& status) {
  struct stat raw {};
  // The name is looked up relative to the open directory, so the answer holds even after the
  // process changes its current directory. Before the first `readdir` the name is empty and the
  // call fails.
  if (::fstatat(::dirfd(handle.search), handle.last.c_str(), &raw, AT_SYMLINK_NOFOLLOW) != 0) {
    return -1;
  }
  take_status(raw, status);
  return 0;
}

std::optional<std::string> cuserid() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string scratch(hint > 0 ? static_cast<std::size_t>(hint) : 1024, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means that the record did not fit, so the buffer doubles until it does. The entry's
  // strings lie in `scratch`, which is why the name is copied out on return.
  while (::getpwuid_r(::geteuid(), &entry, scratch.data(), scratch.size(), &found) == ERANGE) {
    scratch.resize(scratch.size() * 2);
  }
  if (found == nullptr) return std::nullopt;
  return std::string{found->pw_name};
}

int uname(utsname& record) {
  struct ::utsname raw {};
  if (::uname(&raw) != 0) return -1;
  // A node name of "build-server-01" is kept as "build-server-", its first 13 characters.
  record = {cut(raw.sysname), cut(raw.nodename), cut(raw.release), cut(raw.version),
            cut(raw.machine)};
  return 0;
}

int open(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int close(int fd) {
  // Linux releases the descriptor even when close is interrupted: no retry.
  return ::close(fd);
}

ssize_t read(int fd, void* buffer, std::size_t size) {
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  // A pipe or terminal may deliver less than was asked. For 10 bytes arriving as 4 and 6 the loop
  // runs twice; if the input ends after the 4, the result is 4. An error gives -1 even when
  // earlier rounds have already stored bytes.
  while (done < size) {
    const ssize_t n = ::read(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

ssize_t write(int fd, const void* buffer, std::size_t size) {
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

off_t lseek(int fd, off_t offset, int whence) {
  return ::lseek(fd, offset, whence);
}

int ftruncate(int fd, off_t size) {
  return ::ftruncate(fd, size);
}

int fsync(int fd) {
  return ::fsync(fd);
}

int writable(const std::string& path) {
  return ::access(path.c_str(), W_OK);
}

int fstat(int fd, file_status& status) {
  struct stat raw {};
  if (::fstat(fd, &raw) != 0) return -1;
  take_status(raw, status);
  return 0;
}

std::optional<std::string> readlink(const std::string& path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    // The system cuts a long target silently and adds no terminator. A result that fills the
    // buffer may therefore be cut, so a target of exactly 256 characters is read again with 512.
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

unsigned sleep(unsigned seconds) {
  ::sleep(seconds);
  return 0;
}

int pipe(int descriptors[2]) {
  return ::pipe2(descriptors, O_CLOEXEC);
}

FILE* popen(const std::string& command, const char* mode) {
  return ::popen(command.c_str(), mode);
}

int pclose(FILE* stream) {
  return ::pclose(stream);
}

std::int64_t tm_to_time(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // A negative value lets the C library work out whether daylight saving time applies at that
  // local time.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

unsigned attr_to_mode(unsigned attributes, std::string_view name) {
  constexpr unsigned read_only = 0x01, directory_attribute = 0x10;
  std::string_view rest = name;
  // A drive prefix does not count as part of the name, so "C:" and "C:\" are both taken as
  // directories whatever their attributes say.
  if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);
  const bool is_directory =
      rest.empty() || rest == "\\" || rest == "/" || (attributes & directory_attribute) != 0;
  unsigned mode = is_directory ? 0x4040 : 0x8000;
  mode |= (attributes & read_only) != 0 ? 0x100 : 0x180;
  if (ends_as_program(name)) mode |= 0x40;
  // Copies the owner's three bits to group and others. A read-only "RUN.EXE" has 0x8140 here,
  // owner bits 5, and gives 0x816D, that is 0555 with the file type.
  const unsigned owner = (mode >> 6) & 7;
  return mode | (owner << 3) | owner;
}

}  // namespace posix

}  // namespace norvu::inline convlib
