/*
 * Declares the function that makes a menu record for a window.
 */
#pragma once

#include "ui/toolkit/menu.h"

struct sheet_window;

menu_record view_menu_create(sheet_window& window);
