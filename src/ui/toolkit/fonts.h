#pragma once

// X fonts by the numbers that cells and charts use: family 1..15, style 1..4, size index 1..7.

#include <X11/Xlib.h>

#include <string>
#include <string_view>

#include "engine/sheet/attributes.h"

namespace norvu::inline ui {

/// The styles, counted as cell attributes count them.
namespace font_styles {
inline constexpr int normal = 1;
inline constexpr int bold = 2;
}  // namespace font_styles

/// The arguments of `font_get`.
struct font_choice {
  int family = 0;
  int style = 0;
  int size = 0;
};

/// The font, loaded on first use and kept. When none of the family's names loads, its fallback
/// family is tried (if fallbacks are on), and in the end the failure is reported and "fixed" taken.
XFontStruct& font_get(int family, int style, int size);

/// Names the X fonts of a family's style: stems such as "adobe-times-bold-r-normal", separated by
/// "/". A family or style that does not exist is ignored.
void font_set_names(int family, int style, std::string names, int fallback_family);

void font_enable_fallbacks(bool enabled);

inline int font_line_height(const XFontStruct& font) {
  return font.ascent + font.descent;
}

/// The pixel width of one line. It needs no request to the server.
int text_width(XFontStruct& font, std::string_view line);

struct text_size {
  int lines = 0;
  int width = 0;  ///< of the widest line
  int height = 0;
};

text_size text_extent(XFontStruct& font, std::string_view text);

/// Calls `visit` with each line of the text. An empty text is one empty line.
template <class Visitor>
void for_each_line(std::string_view text, Visitor visit) {
  for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    visit(text.substr(0, end));
  }
  visit(text);
}

}  // namespace norvu::inline ui
