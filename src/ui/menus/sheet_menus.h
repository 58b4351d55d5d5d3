#pragma once

// The menus of the sheet window's menu bar, but for File and View, and its other controls.

#include "ui/toolkit/menu.h"
#include "ui/window/menu_hooks.h"

namespace norvu::inline ui {

struct sheet_window;

menu_record edit_menu_create(sheet_window& window);
menu_record search_menu_create(sheet_window& window);
menu_record format_menu_create(sheet_window& window);
menu_record tool_menu_create(sheet_window& window);
menu_record options_menu_create(sheet_window& window);

/// Also moves it to the right end of the menu bar.
menu_record help_menu_create(sheet_window& window);

/// Fills the window's tool bar.
void toolbar_create(sheet_window& window);

/// Move, Copy, Clear, Insert and Delete.
std::vector<menu_item> edit_range_items(sheet_window& window);

void edit_undo_cb(sheet_window& window);

}  // namespace norvu::inline ui
