/*
 * File, process and environment requests go straight to the system here, and the standard
 * filesystem library's error codes are put into errno so that callers see one convention. Running
 * a program is two steps, starting the child and waiting for it, which `run` joins. A started
 * child that is not run this way must be waited for by the caller, or it stays behind as a zombie
 * once it has ended.
 */
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "convlib/platform/posix_shims.h"

extern char** environ;

namespace norvu::inline convlib {

namespace platform {

int remove_file(const std::string& path) {
  return ::unlink(path.c_str());
}

int remove_directory(const std::string& path) {
  return ::rmdir(path.c_str());
}

int make_directory(const std::string& path) {
  // The process's umask takes bits away from 0777.
  return ::mkdir(path.c_str(), 0777);
}

int change_mode(const std::string& path, unsigned mode) {
  return ::chmod(path.c_str(), mode);
}

int rename_no_replace(const std::string& from, const std::string& to) {
  // The kernel tests for the target and renames in one step, so no other process can create `to`
  // in between.
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

int rename_replace(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int change_directory(const std::string& path) {
  return ::chdir(path.c_str());
}

std::optional<std::string> resolved_path(const std::string& path) {
  std::error_code failure;
  std::filesystem::path resolved = std::filesystem::canonical(path, failure);
  if (failure) {
    // The library reports through `failure`, not errno, so the code is carried over for the
    // caller.
    errno = failure.value();
    return std::nullopt;
  }
  return resolved.string();
}

std::optional<std::string> current_directory() {
  std::error_code failure;
  std::filesystem::path here = std::filesystem::current_path(failure);
  if (failure) {
    errno = failure.value();
    return std::nullopt;
  }
  return here.string();
}

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string{value};
}

std::string temporary_directory() {
  std::error_code failure;
  std::string folder = std::filesystem::temp_directory_path(failure).string();
  if (failure || folder.empty()) return "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::uint64_t file_time_now() {
  constexpr std::uint64_t seconds_1601_to_1970 = 11644473600ULL;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return (static_cast<std::uint64_t>(now.tv_sec) + seconds_1601_to_1970) * 10'000'000ULL +
         static_cast<std::uint64_t>(now.tv_nsec) / 100;
}

int process_id() {
  return static_cast<int>(::getpid());
}

uid_t user_id() {
  return ::geteuid();
}

std::optional<std::vector<std::string>> group_names() {
  const int count = ::getgroups(0, nullptr);
  if (count < 0) return std::nullopt;
  // One more than counted, which keeps the vector from being empty when there are no supplementary
  // groups.
  std::vector<gid_t> groups(static_cast<std::size_t>(count) + 1);
  const int found = ::getgroups(count, groups.data());
  if (found < 0) return std::nullopt;
  groups.resize(static_cast<std::size_t>(found));
  // The system need not list the effective group among the supplementary ones. When it does, that
  // group's name appears twice in the result.
  groups.push_back(::getegid());

  std::vector<std::string> names;
  std::string scratch(4096, '\0');
  for (const gid_t id : groups) {
    group entry{};
    group* named = nullptr;
    // A larger buffer is kept for the groups that follow.
    while (::getgrgid_r(id, &entry, scratch.data(), scratch.size(), &named) == ERANGE) {
      scratch.resize(scratch.size() * 2);
    }
    // A group id without a name is left out, so the result can be shorter than the list of ids.
    if (named != nullptr) names.emplace_back(named->gr_name);
  }
  return names;
}

pid_t spawn(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    errno = EINVAL;
    return -1;
  }
  std::vector<char*> vector;
  vector.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments)
    vector.push_back(const_cast<char*>(argument.c_str()));
  // The system finds the end of the argument list by this null.
  vector.push_back(nullptr);
  // Writes out buffered output first, so that it comes before anything the child prints to the
  // same place.
  std::fflush(nullptr);
  pid_t pid = -1;
  const int failure = ::posix_spawnp(&pid, vector[0], nullptr, nullptr, vector.data(), environ);
  if (failure != 0) {
    // `posix_spawnp` returns its error number and need not set errno.
    errno = failure;
    return -1;
  }
  return pid;
}

std::optional<int> wait_child(pid_t pid, bool poll) {
  int status = 0;
  pid_t ended;
  do {
    ended = ::waitpid(pid, &status, poll ? WNOHANG : 0);
  } while (ended < 0 && errno == EINTR);
  // Zero comes only with WNOHANG, while the child is still running.
  if (ended == 0) return std::nullopt;
  if (ended < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by signal 9 gives 137.
  return 128 + WTERMSIG(status);
}

int run(const std::vector<std::string>& arguments) {
  const pid_t pid = spawn(arguments);
  if (pid < 0) return -1;
  // Without polling, `wait_child` never returns an empty result, so it can be dereferenced.
  return *wait_child(pid, false);
}

FILE* stream_on(int fd, const char* mode) {
  return ::fdopen(fd, mode);
}

}  // namespace platform

}  // namespace norvu::inline convlib
