#pragma once

// Entering a cell through the edit line. A protected cell refuses, with a message.

#include <X11/Xlib.h>

#include <string_view>

namespace norvu::inline ui {

enum class edit_mode;
struct sheet_window;

/// When protection forbids an entry in the cursor's cell, says so in the command's name.
bool edit_refused_as_protected(const sheet_window& window, std::string_view command);

/// Starts an entry in the cursor's cell with what was typed. What begins a number gets an "=".
void edit_begin_typed(sheet_window& window, std::string_view typed);

/// Starts editing the content of the cursor's cell, with the insertion point at its end. Does
/// nothing unless the window is idle.
void edit_begin_line(sheet_window& window);

/// Stores the entry. A formula that does not parse stays open, at the place of the error.
void edit_accept(sheet_window& window);

/// Abandons an entry, or the picking of a range.
void edit_cancel(sheet_window& window);

/// Handles an arrow, Return or Escape that was pressed in the edit line.
void edit_line_key(sheet_window& window, XKeyEvent& event);

/// Puts the window into a mode's state: locks the menus unless it is idle, and sets which of the
/// edit line and its two buttons can be used.
void edit_set_mode(sheet_window& window, edit_mode mode);

}  // namespace norvu::inline ui
