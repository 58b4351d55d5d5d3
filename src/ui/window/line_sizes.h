#pragma once

// The units in which the window and its sheet speak of the sizes of rows and columns.

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct sheet_window;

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
