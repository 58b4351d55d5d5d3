#pragma once

namespace norvu::inline ui {

struct sheet_window;

/// Each starts on the format of the window's file.
void open_dialog_show(sheet_window& window);
void save_dialog_show(sheet_window& window);

/// Saves to the window's file; for an untitled sheet, shows the Save dialog.
void file_save_or_ask_path(sheet_window& window);

}  // namespace norvu::inline ui
