#pragma once

// What the pointer does in a pane.

#include <X11/Xlib.h>

#include <functional>

#include "ui/grid/pane.h"

namespace norvu::inline ui {

/// Clicking, dragging, pasting and the pop-up menu; and the keys, which go to `pane_key`.
void data_area_add_handlers(pane& view);

/// Selecting whole lines, and dragging their borders.
void header_add_handlers(pane& view, sheet_axis axis);

/// For a drag that has left the visible cells: calls `step` with the pointer's place in the data
/// area now, and again at a steady pace, until it returns false or the drag ends.
void auto_scroll(pane& view, std::function<bool(int x, int y)> step);

/// A wheel's notches arrive as clicks of further buttons, and mean nothing here.
inline bool is_wheel(const XButtonEvent& event) {
  return event.button > Button3;
}

}  // namespace norvu::inline ui
