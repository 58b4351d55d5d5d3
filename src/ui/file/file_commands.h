#pragma once

// Opening and saving the window's sheet, and the commands of the File menu that may drop it.

#include <string>

#include "ui/toolkit/menu.h"

namespace norvu::inline files {
enum class file_type : int;
}  // namespace norvu::inline files

namespace norvu::inline ui {

struct sheet_window;

/// Replaces the sheet, without asking, by the file, whose type and path the window takes. A file
/// that is not of the type is refused and changes nothing. When reading fails on the way, what was
/// read stays, untitled. Every failure is reported. `path` is not to be the window's own path,
/// which the new sheet clears.
bool file_open(sheet_window& window, const std::string& path, file_type type);

/// Writes the sheet. On success the window takes the type and the path, and its save continuation
/// runs; a failure is reported and changes neither.
bool file_save(sheet_window& window, const std::string& path, file_type type);

menu_record file_menu_create(sheet_window& window);

// What the menu items do. Those that would drop changes ask first.
void file_new_cb(sheet_window& window);
void file_open_cb(sheet_window& window);
void file_save_cb(sheet_window& window);
void file_exit_cb(sheet_window& window);

/// Ends the program with the status of every normal end, 1.
[[noreturn]] void program_exit();

}  // namespace norvu::inline ui
