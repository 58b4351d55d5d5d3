#pragma once

// The sheet inside the window, and the units in which the two speak of sizes.

#include "engine/sheet/address.h"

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

/// A row height counts a line of the cell font as this much, a column width its "0" likewise.
inline constexpr int size_per_font_unit = 100;

// Between pixels and the hundredths of a row height or a column width, to the nearest.
int size_to_pixels(const sheet_window& window, sheet_axis axis, int size);
int pixels_to_size(const sheet_window& window, sheet_axis axis, int pixels);

/// The height of a row or the width of a column.
int line_pixels(const sheet_window& window, sheet_axis axis, int index);

/// The least pixels that the user can give to a row or a column.
int min_line_pixels(const sheet_window& window, sheet_axis axis);

/// The largest size that a row or a column can have, in hundredths.
int max_line_size(sheet_axis axis);

}  // namespace norvu::inline ui
