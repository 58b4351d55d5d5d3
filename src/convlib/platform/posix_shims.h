#pragma once

// The operating-system services of the file interface. Everything the runtime library asks of the
// system for files, directories, users and processes goes through here. The functions that share
// a name with the C library live in `posix`, so that they never stand in for the library's own.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvu::inline convlib {

namespace posix {

/// What a file's status tells the file interface. Times are seconds since 1970.
struct file_status {
  bool directory = false;
  bool regular = false;
  bool link = false;
  unsigned mode = 0;  ///< permission bits
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  std::int64_t accessed = 0;
  std::int64_t created = 0;  ///< the modification time: the system keeps no creation time
  uid_t owner = 0;
};

struct utsname {
  std::string system, node, release, version, machine;  ///< each cut to 13 characters
};

struct directory_handle;
struct directory_closer {
  void operator()(directory_handle* handle) const;
};
using directory = std::unique_ptr<directory_handle, directory_closer>;

/// A listing of a directory, or null with errno set.
directory opendir(const std::string& path);
/// The next entry's name, never "."; nothing at the end.
std::optional<std::string> readdir(directory_handle& handle);
int closedir(directory handle);

/// Status of a path (of a link itself, not what it names); -1 with errno set.
int filestat(const std::string& path, file_status& status);
/// Status of the entry that `readdir` returned last.
int dirstat(directory_handle& handle, file_status& status);

/// The login name of this process's user; nothing when the system cannot name it.
std::optional<std::string> cuserid();
int uname(utsname& record);

/// Retries while interrupted; the descriptor is closed on exec.
int open(const std::string& path, int flags, mode_t mode = 0666);
int close(int fd);
/// Reads until `size` bytes or end of file; -1 with errno set.
ssize_t read(int fd, void* buffer, std::size_t size);
/// Writes all `size` bytes; -1 with errno set.
ssize_t write(int fd, const void* buffer, std::size_t size);
off_t lseek(int fd, off_t offset, int whence);
int ftruncate(int fd, off_t size);
int fsync(int fd);
/// 0 when this process may write the file.
int writable(const std::string& path);
int fstat(int fd, file_status& status);

/// The target of a symbolic link; nothing with errno set when `path` is none.
std::optional<std::string> readlink(const std::string& path);
unsigned sleep(unsigned seconds);
int pipe(int descriptors[2]);
/// A stream to or from a shell command; the command is the caller's to trust.
FILE* popen(const std::string& command, const char* mode);
int pclose(FILE* stream);

/// Seconds since 1970 of local calendar fields; -1 when they name no time.
std::int64_t tm_to_time(int year, int month, int day, int hour, int minute, int second);

/// Mode bits from the attributes of the other platform's file records (0x01 read-only,
/// 0x10 directory) and the name: read for all, write unless read-only, execute for programs.
unsigned attr_to_mode(unsigned attributes, std::string_view name);

}  // namespace posix

namespace platform {

int remove_file(const std::string& path);
int remove_directory(const std::string& path);
int make_directory(const std::string& path);
int change_mode(const std::string& path, unsigned mode);
/// Renames; fails with EEXIST when `to` exists.
int rename_no_replace(const std::string& from, const std::string& to);
/// Renames over `to` in one step.
int rename_replace(const std::string& from, const std::string& to);
int change_directory(const std::string& path);
/// The path with every link resolved; nothing with errno set.
std::optional<std::string> resolved_path(const std::string& path);
/// The current directory; nothing with errno set.
std::optional<std::string> current_directory();

/// The process environment's value; not the environment file.
std::optional<std::string> environment(const char* name);
/// The standard temporary directory.
std::string temporary_directory();

/// The system time in 100-nanosecond units since 1601.
std::uint64_t file_time_now();
int process_id();
uid_t user_id();

/// The names of the groups this process belongs to; nothing when they cannot be read.
std::optional<std::vector<std::string>> group_names();

/// Starts a program found on PATH with these arguments (the first is its name), without a
/// shell. The process id, or -1 with errno set.
pid_t spawn(const std::vector<std::string>& arguments);
/// Waits for a child (or with `poll` only looks). Its exit code, -1 with errno set, or nothing
/// while it runs. A program ended by a signal gives 128 + the signal.
std::optional<int> wait_child(pid_t pid, bool poll);
/// Starts and waits; the exit code, or -1 with errno set.
int run(const std::vector<std::string>& arguments);

/// A C stream on a descriptor; takes the descriptor over.
FILE* stream_on(int fd, const char* mode);

}  // namespace platform

}  // namespace norvu::inline convlib
