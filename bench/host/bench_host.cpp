// One timed run of the real program as a host sees it: start it on a display, open a sheet,
// recalculate everything, export the cells as comma-separated text and quit. Prints one line of
// figures, in seconds from the start and in KiB, for scripts/bench to collect.
//
//   bench_host DISPLAY NORVU SHEET CSV [commands]
//
// With "commands", an edit, an insertion and a sort are timed after the export.

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"

extern char** environ;

namespace {

using namespace test::host_op;

constexpr unsigned no_key = 0xFFFF;
constexpr int comma_separated = 5;
constexpr int last_row = 32767;
constexpr int last_column = 4095;

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

/// Waits for the first top-level window that is not `ours` to be mapped on the display.
void wait_for_map(Display* display, unsigned long ours, clock_type::time_point until) {
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.window != ours) return;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - clock_type::now());
    if (left.count() <= 0) throw std::runtime_error{"no window was mapped"};
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

/// Sends the request and waits for its answer, which must carry `code`, and [12] 1 when
/// `must_succeed`.
test::host_message exchange(test::test_host& host, test::host_message request, int code,
                            bool must_succeed, const char* what) {
  host.send(std::move(request));
  const std::optional<test::host_message> answer = host.receive(std::chrono::minutes{20});
  if (!answer || answer->code() != code || (must_succeed && answer->u8(12) != 1))
    throw std::runtime_error{std::string{what} + " failed"};
  return *answer;
}

pid_t start(const std::string& display, const std::string& program) {
  std::vector<std::string> arguments{program, "-display", display, "-connect", "a"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error{"cannot start " + program};
  return pid;
}

/// Commands on the opened sheet, each timed alone: an edit with its recalculation, a row
/// inserted at the top, and a sort of the used rows by column A.
void time_commands(test::test_host& host, double& edit, double& insert, double& sort) {
  const test::host_message extent =
      exchange(host, test::host_message{get_extent}, range_ack, false, "GetExtent");
  const unsigned used_rows = extent.u16(8);
  const unsigned used_cols = extent.u16(10);
  clock_type::time_point step = clock_type::now();
  host.send(test::host_message{put_val}.u16(4, 1).u16(6, 0).f64(8, 12345.5));
  exchange(host, test::host_message{recalc}.u8(4, 0).u8(5, 0), recalc, false, "Recalc");
  edit = seconds_since(step);
  step = clock_type::now();
  exchange(host, test::host_message{insert_rows}.u16(4, 1).u16(6, 1), return_val, true,
           "InsertRows");
  insert = seconds_since(step);
  step = clock_type::now();
  exchange(host,
           test::host_message{test::host_op::sort}
               .u16(4, 1)
               .u16(6, 0)
               .u16(8, std::max(used_rows, 1u))
               .u16(10, used_cols)
               .u16(12, 0)
               .u16(14, no_key)
               .packet()
               .u16(test::at(2, 4), no_key)
               .u16(test::at(2, 6), no_key)
               .u16(test::at(2, 8), no_key),
           return_val, true, "Sort");
  sort = seconds_since(step);
}

/// From the start of the program to its end; prints the figures.
void drive(test::test_host& host, Display* watcher, clock_type::time_point begin, pid_t pid,
           const std::string& sheet, const std::string& csv, bool commands) {
  wait_for_map(watcher, host.window(), begin + std::chrono::seconds{60});
  const double mapped = seconds_since(begin);
  if (host.connect("bench").window == 0) throw std::runtime_error{"the sheet refused the host"};
  const double connected = seconds_since(begin);

  exchange(host, test::host_message{norv_read_file}.text(sheet), return_val, true, "NorvReadFile");
  const double opened = seconds_since(begin);
  exchange(host, test::host_message{recalc}.u8(4, 1).u8(5, 0), recalc, false, "Recalc");
  const double calculated = seconds_since(begin);
  // An empty range answers 0 and writes an empty file.
  exchange(host,
           test::host_message{export_cells}
               .u8(4, comma_separated)
               .u16(5, 1)
               .u16(7, 0)
               .u16(9, last_row)
               .u16(11, last_column)
               .text(csv),
           return_val, false, "Export");
  const double exported = seconds_since(begin);

  double edit = 0;
  double insert = 0;
  double sort = 0;
  if (commands) time_commands(host, edit, insert, sort);
  host.send(test::host_message{norv_quit}.u8(4, 1));

  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error{"lost the program"};
  const double ended = seconds_since(begin);
  std::printf(
      "mapped=%.4f connected=%.4f opened=%.4f calculated=%.4f exported=%.4f ended=%.4f "
      "peak_kib=%ld status=%d edit=%.4f insert=%.4f sort=%.4f\n",
      mapped, connected, opened, calculated, exported, ended, usage.ru_maxrss,
      WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), edit, insert, sort);
}

void run(const std::string& display_name, const std::string& program, const std::string& sheet,
         const std::string& csv, bool commands) {
  Display* watcher = XOpenDisplay(display_name.c_str());
  if (watcher == nullptr) throw std::runtime_error{"cannot open display " + display_name};
  XSelectInput(watcher, DefaultRootWindow(watcher), SubstructureNotifyMask);
  XSync(watcher, False);
  test::test_host host{display_name};
  XSync(watcher, False);

  const clock_type::time_point begin = clock_type::now();
  const pid_t pid = start(display_name, program);
  try {
    drive(host, watcher, begin, pid, sheet, csv, commands);
  } catch (...) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw;
  }
  XCloseDisplay(watcher);
}

}  // namespace

int main(int argc, char** argv) {
  const bool commands = argc == 6 && std::string_view{argv[5]} == "commands";
  if (argc != 5 && !commands) {
    std::fprintf(stderr, "usage: bench_host DISPLAY NORVU SHEET CSV [commands]\n");
    return 2;
  }
  try {
    run(argv[1], argv[2], argv[3], argv[4], commands);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench_host: %s\n", failure.what());
    return 1;
  }
  return 0;
}
