#pragma once

// What closing a channel asks of the host menus and of the view requests.

#include "engine/base/sheet_id.h"

/// Deletes the host's own menus and buttons.
void host_menus_free_channel(int channel);
/// Gives back the sheet's menu items that the host took over, and closes its pending prompt.
void remote_menus_restore_channel(int channel);
/// Gives the sheet its own cursor again once no host has set one.
void con_recount_cursor(sheet_id sheet);
