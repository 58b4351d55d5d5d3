// One timed run of the real program as a host sees it: start it on a display, open a sheet,
// recalculate everything, export the cells as comma-separated text and quit. Prints one line of
// figures, in seconds from the start and in KiB, for scripts/bench to collect.
//
//   bench_host DISPLAY NORVU SHEET CSV [commands]
//
// With "commands", these are timed after the export: an edit with its recalculation under each
// recalculation method, an insertion and a sort as a host asks for them, and as a user gives them,
// by keys, an inserted row and its Undo and a sort through its dialog and its Undo. (A host's
// commands leave nothing to undo.) The X server delivers the faked keys before the request that
// follows them, so its answer tells when the program has done what they ask.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"

using namespace norvu;

extern char** environ;

namespace {

using namespace test::host_op;

constexpr unsigned no_key = 0xFFFF;
constexpr int comma_separated = 5;
constexpr int last_row = 32767;
constexpr int last_column = 4095;
constexpr int recalc_method_mask = 2;
constexpr unsigned as_needed = 0;
constexpr unsigned foreground = 1;
/// Written into A1 by the timed edits, the last one followed through the commands after it.
constexpr double first_edit = 12345.25;
constexpr double edited_value = 12345.5;

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

bool is_program_window(Display* display, unsigned long window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return false;
  const bool ours = hint.res_class != nullptr && std::string_view{hint.res_class} == "Norvu";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return ours;
}

/// Waits for the first top-level window of the program to be mapped on the display, and returns
/// it and when it was seen. Other clients' windows, such as the host's, do not count.
std::pair<unsigned long, double> wait_for_map(Display* display, clock_type::time_point begin,
                                              clock_type::time_point until) {
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const double seen = seconds_since(begin);
      if (event.type == MapNotify && is_program_window(display, event.xmap.window)) {
        return {event.xmap.window, seen};
      }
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

/// The figures of the commands, in seconds.
struct command_times {
  double edit = 0;
  double edit_foreground = 0;
  double insert = 0;
  double sort = 0;
  double undo = 0;
  double user_sort = 0;
  double sort_undo = 0;
};

/// The top-level window of the program, focused as a window manager focuses it, and its keys.
class program_keyboard {
 public:
  program_keyboard(Display* display, unsigned long window) : display_{display}, window_{window} {
    XRaiseWindow(display, window);
    focus(window);
  }

  /// Gives the keys to another top-level window, or back to the program's own.
  void focus(std::optional<unsigned long> window = std::nullopt) {
    XSetInputFocus(display_, window.value_or(window_), RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }

  /// Types lower-case letters, digits and points.
  void type(std::string_view text) {
    for (const char character : text) {
      const std::string name = character == '.' ? "period" : std::string(1, character);
      chord({name.c_str()});
    }
  }

  static void warm_up(Display* display) {
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
  }

  /// Presses the keys in turn, holding each until the last, and releases them; returns once the
  /// server has sent the events.
  void chord(std::initializer_list<const char*> names) {
    std::vector<KeyCode> codes;
    for (const char* name : names) {
      codes.push_back(XKeysymToKeycode(display_, XStringToKeysym(name)));
      if (codes.back() == 0) throw std::runtime_error{std::string{"no key "} + name};
      XTestFakeKeyEvent(display_, codes.back(), True, CurrentTime);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
      XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    }
    XSync(display_, False);
  }

 private:
  Display* display_;
  unsigned long window_;
};

/// Waits for a top-level window of that title to be viewable. With no window manager, a dialog's
/// shell is a child of the root.
unsigned long wait_for_window(Display* display, std::string_view title) {
  const clock_type::time_point until = clock_type::now() + std::chrono::seconds{60};
  while (clock_type::now() < until) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::optional<Window> found;
    for (unsigned index = 0; index < count && !found; ++index) {
      char* name = nullptr;
      XWindowAttributes attributes{};
      if (XFetchName(display, children[index], &name) != 0 && name == title &&
          XGetWindowAttributes(display, children[index], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found = children[index];
      }
      XFree(name);
    }
    XFree(children);
    if (found) return *found;
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  throw std::runtime_error{std::string{"no window "} + std::string{title}};
}

double value_at(test::test_host& host, int row, int col) {
  return host.get_val(row, col).f64(4);
}

void expect_value(test::test_host& host, int row, int col, double value, const char* what) {
  if (value_at(host, row, col) != value) throw std::runtime_error{std::string{what} + " failed"};
}

/// An edit of A1 with its recalculation, which the host asks for as one that changed A1: a Recalc
/// that names no range would recalculate everything.
double time_edit(test::test_host& host, unsigned method, double value) {
  exchange(host, test::host_message{recalc_opt}.u8(4, recalc_method_mask).u8(6, method), recalc_opt,
           false, "RecalcOpt");
  const clock_type::time_point step = clock_type::now();
  host.send(test::host_message{put_val}.u16(4, 1).u16(6, 0).f64(8, value));
  exchange(host,
           test::host_message{recalc}
               .u8(4, 0)
               .u8(5, 1)
               .packet()
               .u16(test::at(2, 4), 1)
               .u16(test::at(2, 6), 0)
               .u16(test::at(2, 8), 1)
               .u16(test::at(2, 10), 0),
           recalc, false, "Recalc");
  return seconds_since(step);
}

/// Commands on the opened sheet, each timed alone: the edits, a row inserted at the top, the Undo
/// of a row that the user inserts at the cursor, in A1, a sort of the used rows by column A that
/// the user gives and its Undo, and the same sort as a host asks for it.
command_times time_commands(test::test_host& host, Display* display, program_keyboard& keyboard) {
  const test::host_message extent =
      exchange(host, test::host_message{get_extent}, range_ack, false, "GetExtent");
  const unsigned used_rows = extent.u16(8);
  const unsigned used_cols = extent.u16(10);
  command_times times;
  times.edit_foreground = time_edit(host, foreground, first_edit);
  times.edit = time_edit(host, as_needed, edited_value);

  clock_type::time_point step = clock_type::now();
  exchange(host, test::host_message{insert_rows}.u16(4, 1).u16(6, 1), return_val, true,
           "InsertRows");
  times.insert = seconds_since(step);
  expect_value(host, 2, 0, edited_value, "InsertRows");

  // A1 lies in the row that the host inserted, and the edit is in A2 now.
  keyboard.chord({"Control_L", "r"});
  expect_value(host, 3, 0, edited_value, "Inserting a row by its key");
  step = clock_type::now();
  keyboard.chord({"Control_L", "u"});
  expect_value(host, 2, 0, edited_value, "Undo");
  times.undo = seconds_since(step);

  // A sort that the user gives through its dialog, by keys alone, of the used rows with the one
  // that the host inserted, and its Undo, which puts the edit back in A2.
  for (const char* key : {"F10", "t", "s"}) {
    // Each key goes where the program has put the keyboard on the one before: a menu grabs it.
    keyboard.chord({key});
    host.barrier();
  }
  keyboard.focus(wait_for_window(display, "Sort"));
  keyboard.type("a1..j" + std::to_string(used_rows + 1));
  keyboard.chord({"Tab"});
  keyboard.type("a1");
  step = clock_type::now();
  keyboard.chord({"Return"});
  if (value_at(host, 2, 0) == edited_value)
    throw std::runtime_error{"Sorting by its dialog failed"};
  times.user_sort = seconds_since(step);
  keyboard.focus();
  step = clock_type::now();
  keyboard.chord({"Control_L", "u"});
  expect_value(host, 2, 0, edited_value, "Undo of the sort");
  times.sort_undo = seconds_since(step);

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
  times.sort = seconds_since(step);

  return times;
}

/// From the start of the program to its end; prints the figures.
void drive(test::test_host& host, Display* watcher, clock_type::time_point begin, pid_t pid,
           const std::string& sheet, const std::string& csv, bool commands) {
  const auto [program_window, mapped] =
      wait_for_map(watcher, begin, begin + std::chrono::seconds{60});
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

  command_times times;
  if (commands) {
    program_keyboard keyboard{watcher, program_window};
    times = time_commands(host, watcher, keyboard);
  }
  host.send(test::host_message{norv_quit}.u8(4, 1));

  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error{"lost the program"};
  const double ended = seconds_since(begin);
  std::printf(
      "mapped=%.4f connected=%.4f opened=%.4f calculated=%.4f exported=%.4f ended=%.4f "
      "peak_kib=%ld status=%d edit=%.4f edit_foreground=%.4f insert=%.4f sort=%.4f undo=%.4f "
      "user_sort=%.4f sort_undo=%.4f\n",
      mapped, connected, opened, calculated, exported, ended, usage.ru_maxrss,
      WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), times.edit,
      times.edit_foreground, times.insert, times.sort, times.undo, times.user_sort,
      times.sort_undo);
}

void run(const std::string& display_name, const std::string& program, const std::string& sheet,
         const std::string& csv, bool commands) {
  Display* watcher = XOpenDisplay(display_name.c_str());
  if (watcher == nullptr) throw std::runtime_error{"cannot open display " + display_name};
  XSelectInput(watcher, DefaultRootWindow(watcher), SubstructureNotifyMask);
  // The first faked key switches the server's keyboard, which the program must not see later.
  program_keyboard::warm_up(watcher);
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
