#pragma once

// The sheet window's Connections menu: how the sheet answers hosts that ask to connect, and the
// list of those connected.

#include <functional>

#include "channel/connections/channel_table.h"
#include "engine/base/sheet_id.h"
#include "ui/toolkit/menu.h"

struct sheet_window;

/// "connect": `connectAcceptB`, `connectRefuseB`, `connectLockB`, a separator, `connectListB`.
/// The first three ask `set_mode` for their mode.
menu_record conmenu_create(sheet_window& window, std::function<void(con_mode)> set_mode);

/// Greys out the item of the mode in force and says so on the message line. Nothing happens
/// without a menu bar or for a value that is no mode.
void conmenu_show_mode(sheet_id sheet, int mode);
