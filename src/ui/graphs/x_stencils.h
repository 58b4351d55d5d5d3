#pragma once

// Pixmaps of depth 1 through which a chart is painted.

#include <X11/Xlib.h>

#include <string_view>

#include "charts/geometry/device.h"
#include "charts/style/fill_pattern.h"

/// Made on first use and kept.
Pixmap fill_pattern_pixmap(const fill_pattern& pattern);

/// A new pixmap of `size`, which is not empty, with the text reading from bottom to top. The
/// baseline lies the font's ascent from the left edge. It takes one round trip to the server.
Pixmap vertical_text_pixmap(const XFontStruct& font, std::string_view text, device_size size);
