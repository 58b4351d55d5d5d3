#pragma once

// What the panes ask of the menus, which are built after them.

#include "ui/toolkit/menu.h"

namespace norvu::inline ui {

struct pane;

/// The pop-up menu of a pane's data area: the Edit menu's range commands and the Format menu.
menu_record format_popup_create(pane& view);

}  // namespace norvu::inline ui
