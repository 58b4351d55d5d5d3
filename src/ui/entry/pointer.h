#pragma once

// What the pointer does in a pane.

#include <X11/Xlib.h>

#include <functional>

#include "ui/grid/input_hooks.h"
#include "ui/window/pane.h"

namespace norvu::inline ui {

/// For a drag that has left the visible cells: calls `step` with the pointer's place in the data
/// area now, and again at a steady pace, until it returns false or the drag ends.
void auto_scroll(pane& view, std::function<bool(int x, int y)> step);

/// A wheel's notches arrive as clicks of further buttons, and mean nothing here.
inline bool is_wheel(const XButtonEvent& event) {
  return event.button > Button3;
}

}  // namespace norvu::inline ui
