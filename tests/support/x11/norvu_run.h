#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/x11/widget_probe.h"
#include "support/x11/x_server.h"

namespace norvu::test {

struct widget_state : widget_facts {
  /// What the user reads there: a field's content, a label, a dialog's message, a shell's title,
  /// an option menu's choice, a list's lines; for a scroll bar, "value+slider of minimum..maximum".
  std::string text;

  rect area() const { return {x, y, width, height}; }
};

/// The real program on a private server, and a user in front of it. Every action returns when the
/// program has dealt with it.
///
/// A widget is named by a path such as "editText" or "saveDialog*OK", where "*" goes down any
/// number of levels. Of several that match, a visible one is taken.
class norvu_run {
 public:
  /// Starts it in `folder`, which is also its home, and waits for its window.
  norvu_run(x_server& server, const std::string& folder, std::vector<std::string> arguments = {},
            std::vector<std::string> environment = {});
  /// Fails the test when Motif or a sanitizer has complained on standard error.
  ~norvu_run();

  child_process& process() { return *process_; }

  /// Waits until the program has handled all its events, or has ended.
  void settle();

  widget_state widget(std::string_view path);
  std::string text(std::string_view path) { return widget(path).text; }
  bool visible(std::string_view path) { return widget(path).visible; }

  std::string title() { return text("Norvu"); }
  std::string address() { return text("cellAddress"); }
  std::string edit_line() { return text("editText"); }
  std::string message() { return text("messageText"); }

  /// The bytes that the program has allocated and not freed; nullopt where no sanitizer counts
  /// them.
  std::optional<long> heap_in_use();

  /// The text of the error dialog, which is then closed; empty when it is not up.
  std::string take_error();

  /// Keys one after the other, each with its modifiers: "Down Shift+Right Ctrl+s Alt+q".
  void keys(std::string_view sequence);
  void type(std::string_view characters);

  /// Gives the keyboard to the window in which the widget is.
  void activate(std::string_view path = "dataArea");

  void click(std::string_view path, int button = 1);
  void click(point at, int button = 1);
  /// Goes through a menu, or an option menu: choose({"fileB", "saveAsB"}).
  void choose(std::initializer_list<std::string_view> paths);
  /// Replaces the content of a text field.
  void fill(std::string_view path, std::string_view content);

  // Single steps of the pointer.
  void move(point to);
  void press(int button = 1);
  void release(int button = 1);
  void drag(point from, point to);

  // These take a cell by the name that it has while A1 is shown first and all sizes are the
  // default.

  rect cell_area(std::string_view cell);
  void click_cell(std::string_view cell, int button = 1);
  /// Clicks the cell, types and presses Return.
  void enter(std::string_view cell, std::string_view typed);
  /// Selects by dragging; the two may be the same.
  void select(std::string_view first, std::string_view last);
  /// Clicks the cell and reads the edit line.
  std::string input_of(std::string_view cell);
  /// Selects the cell and reads its text as another program would, without the padding.
  std::string shown(std::string_view cell);

  /// What another client gets for a target of PRIMARY.
  std::string primary(const std::string& target = "STRING");

  /// Whether a widget looks as it does when it is drawn afresh.
  bool is_painted_correctly(std::string_view path = "mainForm");

 private:
  widget_state visible_widget(std::string_view path);

  x_server& server_;
  scratch_folder logs_;
  int probe_ = -1;
  std::unique_ptr<child_process> process_;
};

}  // namespace norvu::test
