#pragma once

// The sheet inside the window: its presets and fonts, and its replacement by a new one.

#include "engine/base/sheet_id.h"

namespace norvu::inline ui {

struct sheet_window;

/// Gives the window's sheet the presets of `app_settings`, and measures its font.
void window_apply_settings(sheet_window& window);

/// Follows a change of the sheet's default font, default sizes or grid colour: measures, lays out
/// and paints everything again.
void window_apply_font(sheet_window& window);

/// Replaces the sheet by an empty, untitled one, without asking.
void window_new_sheet(sheet_window& window);

/// The last step in setting up an empty sheet: the first printer, nothing to undo, nothing to save.
void window_start_unmodified(sheet_window& window);

/// `window_apply_font` for the sheet's window, if it has one.
void view_fonts_changed(sheet_id sheet);

}  // namespace norvu::inline ui
