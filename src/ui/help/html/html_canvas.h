#pragma once

// The fonts and colours of a viewer, and drawing with them.

#include <X11/Intrinsic.h>

#include <array>

#include "ui/help/html/html_layout.h"
#include "ui/toolkit/fonts.h"

namespace norvu::inline ui {

struct html_look {
  /// For body text, H1 to H6 and, of the last only the family, for fixed-pitch text.
  std::array<font_choice, 8> fonts;
  Pixel foreground;
  Pixel background;
  Pixel link;
};

html_extent html_look_measure(const html_look& look, const html_face& face, std::string_view text);

/// Draws the part of the page that shows in `area` of a realized canvas scrolled down by `scroll`.
void html_page_draw(const html_page& page, const html_look& look, Widget canvas, int scroll,
                    XRectangle area);

}  // namespace norvu::inline ui
