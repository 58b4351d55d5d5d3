#pragma once

// The sheet window's Graph menu, and the dialogs of the sheet window that are about graphs.

#include "ui/toolkit/menu.h"

namespace norvu::inline ui {

struct sheet_window;

menu_record graph_menu_create(sheet_window& window);

enum class graph_select_mode { edit, view, insert, remove };

/// Lets the user choose one of the sheet's graphs. The Graph menu is locked meanwhile.
void graph_select_show(sheet_window& window, graph_select_mode mode);
bool graph_select_is_open(const sheet_window& window);

/// The New Graph Options dialog.
void qgopts_show(sheet_window& window);

// These fill a dialog again if it is open.
void graph_select_refresh(sheet_window& window);
void qgopts_refresh(sheet_window& window);

}  // namespace norvu::inline ui
