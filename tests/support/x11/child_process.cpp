/*
 * Starts a program in its own folder with its output going to two log files, and follows it until
 * it ends. The parent makes the logs and forks; the child sets up its descriptors, environment and
 * folder and then turns into the program. The parent learns of the end by polling, and the first
 * poll that sees it stores the result, on which signalling, waiting and destruction all rely.
 */
#include "support/x11/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "support/test_files.h"

namespace norvu::test {
namespace {

constexpr int patience_seconds = 60;
constexpr useconds_t poll_microseconds = 2000;
constexpr int cannot_run = 127;

void redirect(int descriptor, const std::string& path) {
  // The file must exist already, as this does not create it. The copy made by dup2 stays open
  // across exec, while the first descriptor closes there.
  dup2(open(path.c_str(), O_WRONLY | O_CLOEXEC), descriptor);
}

[[noreturn]] void become(process_setup setup, const std::string& log_stem) {
  // The kernel sends SIGTERM to the child when its parent dies, so a crashed test leaves no
  // program behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // An ignored signal stays ignored across exec, so the default is put back.
  std::signal(SIGINT, SIG_DFL);
  redirect(STDOUT_FILENO, log_stem + ".out");
  redirect(STDERR_FILENO, log_stem + ".err");
  // Clears the close-on-exec flag in the child alone; other programs that the test starts do not
  // inherit the descriptor.
  if (setup.keep_open >= 0) fcntl(setup.keep_open, F_SETFD, 0);
  // putenv keeps the pointer, not a copy. The strings belong to this function's own setup, which
  // lasts until exec.
  for (std::string& setting : setup.environment) putenv(setting.data());

  std::vector<char*> words;
  for (std::string& word : setup.command) words.push_back(word.data());
  words.push_back(nullptr);
  if (chdir(setup.folder.c_str()) == 0) execvp(words.front(), words.data());
  // Reached when the folder or the program fails. Unlike exit, this runs none of the parent's exit
  // handlers and does not flush its copied buffers a second time.
  _exit(cannot_run);
}

}  // namespace

// The condition is tried at least once, before any wait, and its own running time is not cut
// short.
bool eventually(const std::function<bool()>& condition) {
  const std::time_t deadline = std::time(nullptr) + patience_seconds;
  while (!condition()) {
    if (std::time(nullptr) > deadline) return false;
    usleep(poll_microseconds);
  }
  return true;
}

child_process::child_process(const process_setup& setup)
    : log_stem_{setup.folder + "/" + setup.log_name} {
  // Made before the fork, so the child can open them and the output can be read at once, even when
  // empty.
  write_file(log_stem_ + ".out", "");
  write_file(log_stem_ + ".err", "");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error{"cannot start " + setup.command.front()};
  if (pid_ == 0) become(setup, log_stem_);
}

child_process::~child_process() {
  if (!running()) return;
  kill(pid_, SIGKILL);
  // Collects the killed child, which would otherwise stay as a zombie.
  waitpid(pid_, nullptr, 0);
}

void child_process::send_signal(int number) {
  // A child not yet collected keeps its process number, so the signal cannot reach a stranger.
  if (running()) kill(pid_, number);
}

bool child_process::running() {
  int status = 0;
  if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    // An exit with 3 gives 3; an end by SIGTERM, number 15, gives -15. A child can be collected
    // only once, so the result is kept and waitpid is not called again.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !status_;
}

int child_process::exit_status() {
  if (!eventually([&] { return !running(); }))
    throw std::runtime_error{log_stem_ + " does not end"};
  return *status_;
}

std::string child_process::output() const {
  return read_file(log_stem_ + ".out");
}
std::string child_process::errors() const {
  return read_file(log_stem_ + ".err");
}

}  // namespace norvu::test
