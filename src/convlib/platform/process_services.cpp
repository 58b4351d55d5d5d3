/*
 * Start-up, signal and environment requests are answered here by direct system calls, with failure
 * reported as a plain value such as false, null or 0. Signals share one table of actions: catching
 * a signal fills its slot and installs a common handler, which looks the action up on delivery.
 * Files are checked through their open descriptor, so that the checks concern the very file that
 * is then used.
 */
#include "convlib/platform/process_services.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

extern char** environ;

namespace norvu::inline convlib {

const char* platform_getenv(const char* name) {
  return std::getenv(name);
}

bool platform_setenv(const char* name, const char* value) {
  return ::setenv(name, value, 1) == 0;
}

char** platform_environment() {
  return environ;
}

std::string platform_temp_directory() {
  std::error_code failure;
  std::string directory = std::filesystem::temp_directory_path(failure).string();
  if (failure || directory.empty()) directory = "/tmp";
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

std::uint64_t platform_file_time() {
  // Seconds from 1601-01-01 to 1970-01-01.
  constexpr std::uint64_t epoch_offset = 11644473600ULL;
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
  // Seconds are scaled to 100-nanosecond units and nanoseconds divided down to them: 500 ns past a
  // full second adds 5.
  return (static_cast<std::uint64_t>(now.tv_sec) + epoch_offset) * 10'000'000ULL +
         static_cast<std::uint64_t>(now.tv_nsec) / 100;
}

std::string platform_asctime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return asctime_r(&local, text) ? text : "\n";
}

platform_system_names platform_uname() {
  utsname names{};
  if (::uname(&names) != 0) return {};
  return {names.sysname, names.nodename, names.release, names.version, names.machine};
}

std::FILE* platform_open_private_file(const char* name) {
  // There is no O_TRUNC, because an existing file must keep its content until the checks below
  // have passed. The mode 0600 applies only to a file created here.
  const int descriptor = ::open(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
      ftruncate(descriptor, 0) != 0) {
    // A wrong type or owner sets no errno of its own, so EPERM stands in when it is zero. The
    // cause is saved because closing may change errno.
    const int cause = errno ? errno : EPERM;
    ::close(descriptor);
    errno = cause;
    return nullptr;
  }
  std::FILE* stream = fdopen(descriptor, "w+");
  if (!stream) ::close(descriptor);
  return stream;
}

bool platform_remove_file(const char* name) {
  return ::unlink(name) == 0;
}

std::FILE* platform_open_regular_file(const char* name) {
  std::FILE* file = std::fopen(name, "r");
  struct stat status {};
  if (file && (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

namespace {

platform_signal_action signal_actions[NSIG];

void deliver(int signal, siginfo_t* info, void*) {
  // A signal whose slot is still null is dropped without effect.
  if (signal > 0 && signal < NSIG && signal_actions[signal]) {
    signal_actions[signal](signal, info ? info->si_code : 0);
  }
}

bool ensure_alternate_stack() {
  static bool done = false;
  if (done) return true;
  // Static, since the system goes on using this memory as the signal stack after the function has
  // returned.
  static std::vector<char> memory(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
  stack_t stack{};
  stack.ss_sp = memory.data();
  stack.ss_size = memory.size();
  done = sigaltstack(&stack, nullptr) == 0;
  return done;
}

}  // namespace

bool platform_catch_signal(int signal, platform_signal_action action) {
  if (signal <= 0 || signal >= NSIG) return false;
  ensure_alternate_stack();
  // Stored before the handler is installed, so that a signal arriving at once already finds its
  // action.
  signal_actions[signal] = action;
  struct sigaction catcher {};
  catcher.sa_sigaction = deliver;
  // SA_ONSTACK lets the handler run even when the normal stack is exhausted. SA_NODEFER leaves the
  // signal unblocked during delivery, so it can arrive again while the action is running.
  catcher.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&catcher.sa_mask);
  return sigaction(signal, &catcher, nullptr) == 0;
}

bool platform_signal_is_ignored(int signal) {
  struct sigaction current {};
  // The two handler fields may share storage, so `sa_handler` is meaningful only when SA_SIGINFO
  // is not set.
  return sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
         current.sa_handler == SIG_IGN;
}

std::string platform_locale_codeset() {
  std::setlocale(LC_ALL, "");
  // Setting all categories at once fails as a whole if one of them is unusable; this second call
  // can still set the character type, on which the code-set name depends.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_NUMERIC, "C");
  const char* codeset = nl_langinfo(CODESET);
  return codeset ? codeset : "";
}

}  // namespace norvu::inline convlib
