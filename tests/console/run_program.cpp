/*
 * Runs a program as a child process with prepared input, environment and limits, and collects what
 * it prints. Three pipes stand in for its standard streams; the parent polls both output pipes
 * until they end, optionally sends a signal on the way, and then fetches the exit status.
 */
#include "console/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace norvu::test {
namespace {

struct pipe_ends {
  int read;
  int write;
};

pipe_ends make_pipe() {
  std::array<int, 2> ends{};
  // Close-on-exec keeps these ends out of the new program. Otherwise the child would hold the
  // write end of its own input and never see that input end. The copies made by dup2 don't have
  // the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error{"cannot make a pipe"};
  return {ends[0], ends[1]};
}

/// The settings come first, since the first entry for a name is the one found.
std::vector<std::string> environment_of(const program_run& run) {
  std::vector<std::string> entries = run.environment;
  entries.push_back("HOME=" + run.folder);
  entries.push_back("TMPDIR=" + run.folder);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!std::string_view{*entry}.starts_with("KVTR_")) entries.emplace_back(*entry);
  }
  return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is what
// exec takes as the end of the list.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void become(const program_run& run) {
  // An ignored signal stays ignored across exec, and so does the size limit below stay in force.
  if (run.ignored_signal != 0) std::signal(run.ignored_signal, SIG_IGN);
  if (run.file_size_limit > 0) {
    const rlimit limit{rlim_t(run.file_size_limit), rlim_t(run.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<std::string> command = run.command;
  std::vector<std::string> environment = environment_of(run);
  // The folder is entered first, so a command such as ./peer is found there.
  if (chdir(run.folder.c_str()) == 0) {
    execvpe(command[0].c_str(), pointers_to(command).data(), pointers_to(environment).data());
  }
  // Reached only when chdir or exec fails. _exit leaves the stdio buffers inherited from the
  // parent unflushed, which would otherwise be written twice.
  _exit(127);
}

void take_output(pollfd& source, std::string& text) {
  // Any event counts, not just POLLIN, since a closed pipe may report only a hang-up. Without an
  // event the read could block.
  if (source.revents == 0) return;
  std::array<char, 4096> bytes;
  const ssize_t size = read(source.fd, bytes.data(), bytes.size());
  if (size > 0) {
    text.append(bytes.data(), size);
  } else {
    close(source.fd);
    // poll skips negative descriptors, and the caller's loop ends once both are -1.
    source.fd = -1;
  }
}

}  // namespace

program_result run_program(const program_run& run) {
  const pipe_ends input = make_pipe();
  const pipe_ends output = make_pipe();
  const pipe_ends errors = make_pipe();
  // Nobody reads yet, so the input has to fit in the pipe's buffer.
  if (write(input.write, run.input.data(), run.input.size()) < 0) {
    throw std::runtime_error{"cannot write the input"};
  }

  const pid_t child = fork();
  if (child == 0) {
    dup2(input.read, STDIN_FILENO);
    dup2(output.write, STDOUT_FILENO);
    dup2(errors.write, STDERR_FILENO);
    become(run);
  }
  // As long as the parent held a write end, the output pipes would never report their end.
  for (const int end : {input.read, output.write, errors.write}) close(end);
  bool input_open = run.signal != 0;
  if (!input_open) close(input.write);

  program_result result;
  bool signal_due = run.signal != 0;
  std::array<pollfd, 2> sources{{{output.read, POLLIN, 0}, {errors.read, POLLIN, 0}}};
  while (sources[0].fd >= 0 || sources[1].fd >= 0) {
    if (poll(sources.data(), sources.size(), -1) < 0) continue;
    take_output(sources[0], result.output);
    take_output(sources[1], result.errors);
    // The whole output so far is searched, because the awaited text may arrive split over two
    // reads.
    if (signal_due && result.output.find(run.signal_after) != std::string::npos) {
      signal_due = kill(child, run.signal) != 0;
      if (!signal_due && !run.input_after_signal.empty()) {
        const std::string& rest = run.input_after_signal;
        if (write(input.write, rest.data(), rest.size()) < 0) {
          throw std::runtime_error{"cannot write the input"};
        }
        close(input.write);
        input_open = false;
      }
    }
  }
  if (input_open) close(input.write);

  int status = 0;
  waitpid(child, &status, 0);
  // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives -9.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return result;
}

}  // namespace norvu::test
