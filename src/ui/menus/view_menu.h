/*
 * Declares the builder of the View menu, needing sheet_window by name only.
 */
#pragma once

#include "ui/toolkit/menu.h"

namespace norvu::inline ui {

struct sheet_window;

menu_record view_menu_create(sheet_window& window);

}  // namespace norvu::inline ui
