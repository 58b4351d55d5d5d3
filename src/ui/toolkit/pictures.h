#pragma once

// Small two-colour pictures, drawn in the source as rows of '#' (set) and '.' (clear), and the
// pointer shapes.

#include <X11/Intrinsic.h>

#include <span>
#include <string_view>

namespace norvu::inline ui {

using picture_rows = std::span<const std::string_view>;

/// A new pixmap of depth 1.
Pixmap picture_bitmap(picture_rows rows);

/// A new pixmap of the screen's depth.
Pixmap picture_pixmap(picture_rows rows, Pixel foreground, Pixel background);

/// The hourglass.
Cursor busy_cursor();

/// A shape of the cursor font (XC_crosshair...), created on first use.
Cursor font_cursor(unsigned shape);

/// Shows `cursor` over the widget, or its parent's for None. Nothing for an unrealized widget.
void widget_set_cursor(Widget widget, Cursor cursor);

}  // namespace norvu::inline ui
