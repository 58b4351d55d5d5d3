#pragma once

// Pixmaps of depth 1 through which a chart is painted.

#include <X11/Xlib.h>

#include "charts/geometry/device.h"
#include "charts/style/fill_pattern.h"

namespace norvu::inline ui {

/// Made on first use and kept.
Pixmap fill_pattern_pixmap(const fill_pattern& pattern);

/// The characters of a font, turned to read from bottom to top, in equal boxes one below the other.
struct turned_glyphs {
  Pixmap pixmap;
  device_size box;
  /// Where in its box a character's baseline begins.
  int origin_x;
  int origin_y;

  int box_top(char character) const { return static_cast<unsigned char>(character) * box.height; }
};

/// Made on first use, which takes one round trip to the server, and kept.
const turned_glyphs& turned_glyphs_get(const XFontStruct& font);

}  // namespace norvu::inline ui
