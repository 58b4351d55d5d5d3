#pragma once

#include <optional>
#include <vector>

#include "support/x11/x_server.h"

namespace norvu::test {

/// A window on the screen as the server stacks it.
struct top_level {
  /// All that it covers, a window manager's frame included.
  rect whole;
  /// The part that belongs to the program under test, if any: the client inside a frame or an
  /// unmanaged window of its own.
  std::optional<rect> own;
};

/// The top-level windows, topmost last. The program's windows are those that share the resource
/// base of `program_window`; a window manager's frames, menus and feedback windows only cover.
std::vector<top_level> survey_screen(_XDisplay* display, unsigned long program_window);

/// The program's own areas, topmost last.
std::vector<rect> own_areas(const std::vector<top_level>& screen);

/// Whether a press at the point reaches the program: the topmost window there is the program's
/// and the point is not on its frame. A press elsewhere would start the window manager's own
/// moves, resizes and menus, which hold the server until the pointer goes on.
bool reaches_program(const std::vector<top_level>& screen, point at);

}  // namespace norvu::test
