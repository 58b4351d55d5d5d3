#include "support/x11/norvu_run.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace norvu::test {
namespace {

constexpr int cell_width = 88;
constexpr int cell_height = 21;
constexpr timeval patience{.tv_sec = 120, .tv_usec = 0};
/// The longest that the program may work on one thing. A sanitized build takes minutes to print or
/// search a sheet whose cells lie in every row, which a release build does in seconds.
constexpr auto longest_work = std::chrono::minutes{10};

/// The processor time that a process has used, in clock ticks.
long busy_ticks(pid_t pid) {
  std::ifstream file{"/proc/" + std::to_string(pid) + "/stat"};
  const std::string stat{std::istreambuf_iterator<char>{file}, {}};
  // The name, which may hold blanks, ends the second field; user and system time are the 14th
  // and the 15th.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == stat.npos) return 0;
  std::istringstream fields{stat.substr(name_end + 1)};
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return user + system;
}

/// Whether a process kept the processor for a good part of a patience: a slow one, not one that
/// waits for what will not come.
bool worked_through(long ticks) {
  return ticks >= patience.tv_sec * sysconf(_SC_CLK_TCK) / 4;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string key_name(const std::string& name) {
  if (name == "Ctrl") return "Control_L";
  return name == "Shift" || name == "Alt" ? name + "_L" : name;
}

}  // namespace

norvu_run::norvu_run(x_server& server, const std::string& folder,
                     std::vector<std::string> arguments, std::vector<std::string> environment)
    : server_{server} {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error{"no socket for the probe"};
  }
  probe_ = ends[0];
  setsockopt(probe_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

  // This user is so quick that any two clicks would count as a double one.
  arguments.insert(arguments.begin(), {"env", "-C", folder, "LD_PRELOAD=" NORVU_WIDGET_PROBE,
                                       program_path("Norvu"), "-xrm", "*multiClickTime: 0"});
  environment.insert(environment.begin(),
                     {"DISPLAY=" + server.name(), "HOME=" + folder, "LANG=C.UTF-8",
                      "NORVU_PROBE_SOCKET=" + std::to_string(ends[1]),
                      "LSAN_OPTIONS=print_suppressions=0:suppressions=" +
                          source_path("tests/support/x11/leaks.supp")});
  process_ = std::make_unique<child_process>(
      process_setup{arguments, environment, logs_.path(), "Norvu", ends[1]});
  close(ends[1]);

  // A file that cannot be opened leaves a dialog on top, which must stay there.
  if (visible("dataArea") && !visible("messageDialog")) activate();
}

norvu_run::~norvu_run() {
  const std::string errors = process_->errors();
  for (const char* complaint : {"Warning", "Sanitizer", "runtime error"}) {
    if (errors.find(complaint) != errors.npos) ADD_FAILURE() << "Norvu wrote:\n" << errors;
  }
  process_.reset();
  close(probe_);
}

widget_state norvu_run::widget(std::string_view path) {
  std::string reply(max_probe_message, '\0');
  send(probe_, path.data(), path.size(), MSG_NOSIGNAL);
  const auto asked = std::chrono::steady_clock::now();
  ssize_t length = -1;
  for (;;) {
    const long busy_before = busy_ticks(process_->id());
    length = recv(probe_, reply.data(), reply.size(), 0);
    // An answer left unread would be taken for the next question's.
    if (length < 0 && errno == EINTR) continue;
    if (length >= 0 || errno != EAGAIN) break;
    if (!worked_through(busy_ticks(process_->id()) - busy_before) ||
        std::chrono::steady_clock::now() - asked > longest_work) {
      throw std::runtime_error{"Norvu hangs"};
    }
  }

  if (length <= 0) return {};
  widget_facts facts;
  std::memcpy(&facts, reply.data(), sizeof facts);
  return {facts, reply.substr(sizeof facts, static_cast<std::size_t>(length) - sizeof facts)};
}

widget_state norvu_run::visible_widget(std::string_view path) {
  const widget_state state = widget(path);
  if (!state.visible) throw std::runtime_error{std::string{path} + " is not on the screen"};
  return state;
}

void norvu_run::settle() {
  widget("?");
}

std::optional<long> norvu_run::heap_in_use() {
  const std::string bytes = widget(heap_question).text;
  if (bytes.empty()) return std::nullopt;
  return std::stol(bytes);
}

std::string norvu_run::take_error() {
  const widget_state dialog = widget("messageDialog");
  if (!dialog.visible) return "";
  click("messageDialog*Cancel");
  return dialog.text;
}

void norvu_run::keys(std::string_view sequence) {
  for (const std::string& chord : split(sequence, ' ')) {
    const std::vector<std::string> names = split(chord, '+');
    for (const std::string& name : names) {
      server_.press_key(key_name(name));
      settle();
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      server_.release_key(key_name(*name));
      settle();
    }
  }
}

void norvu_run::type(std::string_view characters) {
  for (const char character : characters) {
    server_.type_character(character);
    settle();
  }
}

void norvu_run::activate(std::string_view path) {
  const unsigned long window = visible_widget(path).top_window;
  if (window != 0) server_.activate(window);
  settle();
}

void norvu_run::click(std::string_view path, int button) {
  activate(path);
  click(widget(path).area().centre(), button);
}

void norvu_run::click(point at, int button) {
  move(at);
  press(button);
  release(button);
}

void norvu_run::choose(std::initializer_list<std::string_view> paths) {
  activate(*paths.begin());
  // An option menu begins with its label; its button is at the right.
  const rect first = widget(*paths.begin()).area();
  move({first.x + first.width - first.height / 2, first.centre().y});
  press();
  for (const auto* path = paths.begin() + 1; path != paths.end(); ++path) {
    // A submenu opens a moment after the pointer has reached its button.
    if (widget(*path).exists) static_cast<void>(eventually([&] { return visible(*path); }));
    move(visible_widget(*path).area().centre());
  }
  release();
}

void norvu_run::fill(std::string_view path, std::string_view content) {
  click(path);
  // Selecting the old text would take PRIMARY, and so the selection, from the sheet.
  for (std::size_t left = text(path).size(); left > 0; --left) keys("Right BackSpace");
  type(content);
}

void norvu_run::move(point to) {
  server_.move_pointer(to);
  settle();
}

void norvu_run::press(int button) {
  server_.press_button(button);
  settle();
}

void norvu_run::release(int button) {
  server_.release_button(button);
  settle();
}

void norvu_run::drag(point from, point to) {
  move(from);
  press();
  move(to);
  release();
}

rect norvu_run::cell_area(std::string_view cell) {
  const widget_state cells = visible_widget("dataArea");
  return {cells.x + (cell.front() - 'A') * cell_width,
          cells.y + (std::stoi(std::string{cell.substr(1)}) - 1) * cell_height, cell_width,
          cell_height};
}

void norvu_run::click_cell(std::string_view cell, int button) {
  activate();
  click(cell_area(cell).centre(), button);
}

void norvu_run::enter(std::string_view cell, std::string_view typed) {
  click_cell(cell);
  type(typed);
  keys("Return");
}

void norvu_run::select(std::string_view first, std::string_view last) {
  click_cell(first);
  server_.press_key("Shift_L");
  click(cell_area(last).centre());
  server_.release_key("Shift_L");
  settle();
}

std::string norvu_run::input_of(std::string_view cell) {
  click_cell(cell);
  return edit_line();
}

std::string norvu_run::shown(std::string_view cell) {
  select(cell, cell);
  std::string text = primary();
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

std::string norvu_run::primary(const std::string& target) {
  child_process reader{{.command = {"xclip", "-display", server_.name(), "-o", "-t", target},
                        .folder = logs_.path(),
                        .log_name = "xclip"}};
  reader.exit_status();
  return reader.output();
}

bool norvu_run::is_painted_correctly(std::string_view path) {
  const rect area = visible_widget(path).area();
  const picture before = server_.capture(area);
  server_.expose(area);
  settle();
  return server_.capture(area) == before;
}

}  // namespace norvu::test
