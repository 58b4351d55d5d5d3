// A user's worst day: random keys, clicks, drags, menus and dialogs against the real program, with
// mwm managing its windows, a host connected and the example charts open. It fails on a crash, a
// sanitizer report, a toolkit warning, a host request left unanswered for 30 s, and a sheet that
// does not read back the same after it has been saved and opened again. The pointer presses only
// where the program's own windows show: mwm's frames and menus would test mwm, whose moves and
// resizes hold the server until the pointer goes on, while we wait for the program.
//
// NORVU_SOAK_EVENTS (300 actions, each a burst of X events) and NORVU_SOAK_SEED (1) set the run;
// NORVU_SOAK_X_EVENTS, when set, lets it go on until so many X events have been sent instead.
// scripts/soak runs the long form.
// NORVU_SOAK_KEEP names a folder that keeps the two saved files for a look afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "soak/screen_survey.h"
#include "support/test_files.h"
#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace norvu::test {
namespace {

using namespace host_op;

constexpr int file_slot = 0;
constexpr int quit_item = 9;
constexpr auto patience = std::chrono::seconds{30};
constexpr int actions_between_checks = 25;
constexpr int actions_between_samples = 500;

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text == nullptr ? fallback : std::atol(text);
}

/// Resident memory of a process in KiB.
long resident_kib(pid_t pid) {
  std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

const std::vector<std::string> chords = {
    "Return",       "Escape",      "Tab",    "Shift+Tab", "BackSpace",  "Delete",     "Up",
    "Down",         "Left",        "Right",  "Shift+Up",  "Shift+Down", "Shift+Left", "Shift+Right",
    "Home",         "End",         "Prior",  "Next",      "Ctrl+Home",  "Ctrl+End",   "Ctrl+z",
    "Ctrl+x",       "Ctrl+c",      "Ctrl+v", "Ctrl+s",    "Ctrl+a",     "Ctrl+f",     "Ctrl+g",
    "Ctrl+n",       "Ctrl+o",      "F1",     "F2",        "F3",         "F4",         "F5",
    "F9",           "F10",         "Alt+f",  "Alt+e",     "Alt+s",      "Alt+v",      "Alt+o",
    "Alt+t",        "Alt+g",       "Alt+c",  "Alt+h",     "space",      "Insert",     "Ctrl+Insert",
    "Shift+Insert", "Shift+Delete"};

const std::vector<std::string> typings = {"=A1+B2",
                                          "=@SUM(A1..C5)",
                                          "=1/0",
                                          "hello",
                                          "'quoted",
                                          "123.5",
                                          "-7e3",
                                          "=@IF(A1>2,1,0)",
                                          "=@AVG(B1..B9)",
                                          "=C3*2",
                                          "=@NPV(0.1,A1..A5)",
                                          "=@DATE(99,1,1)",
                                          "=(((",
                                          "=A1..B2",
                                          "\"right",
                                          "=@CHOOSE(2,4,5,6)",
                                          "0",
                                          "x",
                                          "=@ROUND(A2,2)",
                                          "=@PI"};

class soak_run {
 public:
  soak_run(x_server& server, norvu_run& norvu, test_host& host, unsigned seed)
      : server_{server},
        norvu_{norvu},
        host_{host},
        random_{seed},
        program_window_{norvu.widget("dataArea").top_window} {}

  int pick(int count) { return std::uniform_int_distribution<int>{0, count - 1}(random_); }

  point somewhere_in(const rect& area) {
    return {area.x + pick(std::max(area.width, 1)), area.y + pick(std::max(area.height, 1))};
  }

  // Each action is a burst of X events, as from a quick user, and ends when the program has
  // dealt with them all.

  void key(const std::string& name, bool pressed) {
    const std::string symbol = name == "Ctrl"                     ? "Control_L"
                               : name == "Shift" || name == "Alt" ? name + "_L"
                                                                  : name;
    pressed ? server_.press_key(symbol) : server_.release_key(symbol);
    ++x_events_;
  }

  void chord(const std::string& text) {
    std::vector<std::string> names{""};
    for (const char c : text) {
      if (c == '+') {
        names.emplace_back();
      } else {
        names.back().push_back(c);
      }
    }
    for (const std::string& name : names) key(name, true);
    for (auto name = names.rbegin(); name != names.rend(); ++name) key(*name, false);
  }

  void type(const std::string& text) {
    for (const char c : text) server_.type_character(c);
    x_events_ += 2 * text.size();
  }

  /// A button held as long as by a hand. Waiting for the program instead would hold a scroll
  /// bar's arrow until the sheet's end.
  static void hold() { std::this_thread::sleep_for(std::chrono::milliseconds{20}); }

  /// A point of the area where a press reaches the program, if one is found soon.
  std::optional<point> reachable_in(const std::vector<top_level>& screen, const rect& area) {
    constexpr int tries = 8;
    for (int i = 0; i < tries; ++i) {
      const point at = somewhere_in(area);
      if (reaches_program(screen, at)) return at;
    }
    return std::nullopt;
  }

  std::vector<top_level> screen() { return survey_screen(server_.display(), program_window_); }

  // The program sees a press before its release, as from a hand: in a burst, mwm's and Motif's
  // grabs would race, and Motif would warn of a grab that failed.
  void click(point at, int button = 1) {
    server_.move_pointer(at);
    server_.press_button(button);
    hold();
    server_.release_button(button);
    x_events_ += 3;
  }

  /// A click in the area, where it is not covered by another window or a frame.
  void click_in(const rect& area, int button = 1) {
    if (const auto at = reachable_in(screen(), area)) click(*at, button);
  }

  void click_somewhere(int button) {
    const std::vector<top_level> now = screen();
    const std::vector<rect> windows = own_areas(now);
    if (windows.empty()) return;
    // The topmost is the likeliest: a menu or a dialog that wants an answer.
    const rect area = pick(2) == 0 ? windows.back() : windows[pick(windows.size())];
    if (const auto at = reachable_in(now, area)) click(*at, button);
  }

  void drag_somewhere() {
    const std::vector<top_level> now = screen();
    const std::vector<rect> windows = own_areas(now);
    if (windows.empty()) return;
    const rect area = windows[pick(windows.size())];
    const auto from = reachable_in(now, area);
    if (!from) return;
    server_.move_pointer(*from);
    server_.press_button(1);
    hold();
    // A drag of text runs the toolkit's own loop, which does not answer until the release. The
    // program holds the pointer by then, so the release may be anywhere.
    server_.move_pointer(somewhere_in(area));
    server_.release_button(1);
    x_events_ += 4;
  }

  void open_a_menu() {
    const widget_state bar = norvu_.widget("menuBar");
    if (!bar.visible) return;
    click_in(bar.area());
    norvu_.settle();
    // Down through the cascades that open.
    for (int depth = pick(3); depth >= 0; --depth) {
      const std::vector<rect> windows = own_areas(screen());
      if (windows.empty()) return;
      click_in(windows.back());
      norvu_.settle();
    }
  }

  void type_into_a_cell() {
    const widget_state cells = norvu_.widget("dataArea");
    if (!cells.visible) return;
    click_in(cells.area());
    type(typings[pick(typings.size())]);
    chord(pick(4) == 0 ? "Escape" : "Return");
  }

  void one_event() {
    const int kind = pick(100);
    if (trace_) std::cerr << "action " << kind << std::endl;
    if (kind < 30) {
      chord(chords[pick(chords.size())]);
    } else if (kind < 40) {
      type(std::string(1, static_cast<char>(' ' + pick(95))));
    } else if (kind < 52) {
      type_into_a_cell();
    } else if (kind < 75) {
      click_somewhere(pick(6) == 0 ? 3 : 1);
    } else if (kind < 85) {
      drag_somewhere();
    } else {
      open_a_menu();
    }
    norvu_.settle();
  }

  long x_events() const { return x_events_; }

  /// Whether a request that every sheet answers is answered within the patience.
  bool answers() {
    host_.send(host_message{top_window});
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
      const auto message = host_.receive(std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now()));
      if (!message) return false;
      if (message->code() == top_window) return true;
    }
    return false;
  }

 private:
  x_server& server_;
  norvu_run& norvu_;
  test_host& host_;
  std::mt19937 random_;
  unsigned long program_window_;
  long x_events_ = 0;
  bool trace_ = std::getenv("NORVU_SOAK_TRACE") != nullptr;
};

/// Waits for the answer with this code, passing over the notices that come between.
host_message answer_to(test_host& host, host_message request, int code) {
  host.send(std::move(request));
  for (;;) {
    const auto message = host.receive(patience);
    if (!message) throw std::runtime_error{"the sheet did not answer"};
    if (message->code() == code) return *message;
  }
}

/// A saved sheet, its records cut apart. The cell records are sorted by their text: a file keeps
/// them in the order of the cell store, which fills its partly used blocks first, so a sheet read
/// back holds the same cells in another order and saves them so.
struct saved_sheet {
  std::vector<std::string> records;
  std::vector<std::string> cells;
  /// Cells that have more than one record.
  std::vector<std::string> repeated;
};

saved_sheet cut_apart(const std::string& file) {
  saved_sheet sheet;
  std::istringstream lines{file};
  for (std::string record, line; std::getline(lines, line);) {
    // A record longer than a line goes on after a backslash, on lines that begin with a blank.
    record += record.empty() ? std::string_view{line} : std::string_view{line}.substr(1);
    if (!record.empty() && record.back() == '\\') {
      record.pop_back();
      continue;
    }
    (record.starts_with('C') ? sheet.cells : sheet.records).push_back(std::move(record));
    record.clear();
  }
  std::ranges::sort(sheet.cells);
  std::set<std::string_view> addresses;
  for (const std::string& cell : sheet.cells) {
    const std::size_t at = cell.find('@');
    const std::string_view address{cell.data() + at + 1, cell.find(':') - at - 1};
    if (!addresses.insert(address).second) sheet.repeated.emplace_back(address);
  }
  return sheet;
}

bool complained(const std::string& errors) {
  for (const char* complaint : {"Warning", "Sanitizer", "runtime error"}) {
    if (errors.find(complaint) != errors.npos) return true;
  }
  return false;
}

TEST(Soak, SurvivesRandomEvents) {
  const long actions = setting("NORVU_SOAK_EVENTS", 300);
  const long x_events_wanted = setting("NORVU_SOAK_X_EVENTS", 0);
  const auto seed = static_cast<unsigned>(setting("NORVU_SOAK_SEED", 1));

  x_server server;
  // Like a real keyboard and mouse, ours reach the server while a client has grabbed it, as mwm
  // and a Motif drag do.
  XTestGrabControl(server.display(), True);
  scratch_folder folder;
  child_process manager{{.command = {"mwm"},
                         .environment = {"DISPLAY=" + server.name(), "HOME=" + folder.path()},
                         .folder = folder.path(),
                         .log_name = "mwm"}};
  ASSERT_TRUE(eventually([&] {
    return XGetSelectionOwner(server.display(), XInternAtom(server.display(), "WM_S0", False)) != 0;
  }));

  folder.write("charts.nv3", read_file(source_path("data/examples/charts.nv3")));
  norvu_run norvu{server,
                  folder.path(),
                  {"-connect", "a", "charts.nv3"},
                  {"ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=10"}};
  test_host host{server.name()};
  ASSERT_NE(host.connect("soak").channel, 0);
  // The user's Exit stays with the host, so that the run ends when the host says.
  ASSERT_EQ(
      answer_to(host, host_message{button_state}.u8(4, file_slot).u8(5, quit_item).u8(6, 0), 38)
          .u8(12),
      1u);

  norvu.choose({"graphB", "gmViewB"});
  // The window manager maps the list, and then the chart, in its own time.
  ASSERT_TRUE(eventually([&] { return norvu.visible("gseldDialog"); }));
  norvu.activate("gseldDialog");
  norvu.keys("Return");
  ASSERT_TRUE(eventually([&] { return norvu.visible("graphViewer"); }));

  soak_run run{server, norvu, host, seed};
  const pid_t pid = norvu.process().id();
  const auto memory = [&] {
    std::ostringstream figures;
    figures << "rss " << resident_kib(pid) << " KiB";
    if (const auto heap = norvu.heap_in_use())
      figures << ", heap in use " << *heap / 1024 << " KiB";
    return figures.str();
  };
  std::cout << "seed " << seed << ": " << memory() << " at the start" << std::endl;
  const auto done = [&](long survived) {
    return x_events_wanted > 0 ? run.x_events() >= x_events_wanted : survived >= actions;
  };
  long survived = 0;
  for (; !done(survived); ++survived) {
    run.one_event();
    if ((survived + 1) % actions_between_checks != 0) continue;
    ASSERT_TRUE(norvu.process().running()) << "after " << survived + 1 << " actions\n"
                                           << norvu.process().errors();
    ASSERT_FALSE(complained(norvu.process().errors())) << "after " << survived + 1 << " actions\n"
                                                       << norvu.process().errors();
    ASSERT_TRUE(run.answers()) << "no answer to the host after " << survived + 1 << " actions";
    if ((survived + 1) % actions_between_samples == 0) {
      std::cout << "seed " << seed << ": " << survived + 1 << " actions, " << memory() << std::endl;
    }
  }
  std::cout << "seed " << seed << ": survived " << survived << " actions (" << run.x_events()
            << " X events), " << memory() << std::endl;

  for (int i = 0; i < 4; ++i) norvu.keys("Escape");
  const auto save_as = [&](const std::string& name) {
    host_message save{norv_write_file};
    save.text(folder.path() + "/" + name);
    EXPECT_EQ(answer_to(host, std::move(save), 38).u8(12), 1u) << name;
    return folder.read(name);
  };
  const std::string saved = save_as("soaked.nv3");
  host_message open{norv_read_file};
  open.text(folder.path() + "/soaked.nv3");
  ASSERT_EQ(answer_to(host, std::move(open), 38).u8(12), 1u);
  const std::string reopened = save_as("reopened.nv3");
  const saved_sheet first = cut_apart(saved);
  if (const char* keep = std::getenv("NORVU_SOAK_KEEP")) {
    for (const std::string name : {"soaked.nv3", "reopened.nv3"}) {
      std::ofstream{std::string{keep} + "/" + name, std::ios::binary} << folder.read(name);
    }
  }
  const saved_sheet second = cut_apart(reopened);
  EXPECT_EQ(first.repeated, std::vector<std::string>{});
  EXPECT_EQ(second.records, first.records);
  EXPECT_EQ(second.cells, first.cells);
  std::cout << "seed " << seed << ": " << first.cells.size() << " cells saved, read back and saved"
            << std::endl;

  // The sheet is saved, so the close button ends the program at once, and the leak checker
  // reports what it has lost track of.
  server.request_close(norvu.widget("Norvu").top_window);
  EXPECT_EQ(norvu.process().exit_status(), 1) << norvu.process().errors();
}

}  // namespace
}  // namespace norvu::test
