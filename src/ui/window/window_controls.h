#pragma once

// The parts of the sheet window around its cells: message line, title, pointer, menus, tool bar.

#include <X11/Intrinsic.h>

#include <string_view>

namespace norvu::inline ui {

struct sheet_window;

/// Replaces the message line.
void window_show_message(sheet_window& window, std::string_view text);

/// Shows the error dialog, transient for `arose_in`: the shell of the top-level window in which the
/// error arose, so that a window manager raises that window and not the sheet's with it. Null
/// stands for the sheet window itself.
void window_show_error_dialog(sheet_window& window, std::string_view text,
                              Widget arose_in = nullptr);

/// While one lives, the errors that the window reports arise in `shell`, another top-level window
/// of it whose action is running.
class [[nodiscard]] error_origin_scope {
 public:
  error_origin_scope(sheet_window& window, Widget shell);
  ~error_origin_scope();
  error_origin_scope(const error_origin_scope&) = delete;
  error_origin_scope& operator=(const error_origin_scope&) = delete;

 private:
  sheet_window& window_;
  Widget former_;
};

/// The shell of the innermost `error_origin_scope`, or null.
Widget window_error_origin(sheet_window& window);

/// The path of the window's file, or "Untitled".
std::string_view window_title(const sheet_window& window);

/// Takes the path, or none for an empty one, and titles the window with it.
void window_set_file(sheet_window& window, std::string_view path);

/// Shows the pointer shape, or the default for None, over the window, its views and its charts.
void window_set_cursor(sheet_window& window, Cursor cursor);

/// Shows the hourglass, or goes back to the host's pointer shape or the default.
void window_set_busy(sheet_window& window, bool busy);

/// Shows the hourglass for as long as it lives. These nest.
class [[nodiscard]] busy_scope {
 public:
  explicit busy_scope(sheet_window& window);
  ~busy_scope();
  busy_scope(const busy_scope&) = delete;
  busy_scope& operator=(const busy_scope&) = delete;

 private:
  sheet_window& window_;
};

/// Locks or unlocks the menus and items that change the sheet. Those of the Edit menu and the
/// pop-up menus are found by name in their records.
void window_set_menus_sensitive(sheet_window& window, bool sensitive);

/// Also stores the choice in `app_settings`.
void window_show_toolbar(sheet_window& window, bool shown);

}  // namespace norvu::inline ui
