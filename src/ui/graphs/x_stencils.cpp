/*
 * Makes one-bit pixmaps for painting charts: fill patterns from their rows of bits, and a font's
 * characters turned a quarter to the left. The characters are drawn upright in one strip, read
 * back as an image, turned pixel by pixel and sent to the server as a new bitmap. Both kinds are
 * cached in function-local statics.
 */
#include "ui/graphs/x_stencils.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

constexpr int character_count = 256;
/// Keeps a strip of all characters within the largest size of a pixmap.
constexpr int longest_glyph = SHRT_MAX / character_count;

struct image_deleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using owned_image = std::unique_ptr<XImage, image_deleter>;

/// A new bitmap whose pixel (x, y) is `is_set(x, y)`.
template <class Predicate>
Pixmap create_bitmap(device_size size, Predicate is_set) {
  const std::size_t row_bytes = (size.width + CHAR_BIT - 1) / CHAR_BIT;
  std::vector<char> bytes(row_bytes * size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // In bitmap data the leftmost pixel is the lowest bit of its byte, so x = 10 sets bit 2 of
      // the row's second byte.
      if (is_set(x, y)) bytes[y * row_bytes + x / CHAR_BIT] |= static_cast<char>(1 << x % CHAR_BIT);
    }
  }
  return XCreateBitmapFromData(top_display(), RootWindowOfScreen(top_screen()), bytes.data(),
                               size.width, size.height);
}

/// All characters side by side, each `step` pixels after the one before.
owned_image upright_glyphs(const XFontStruct& font, device_size size, int first_x, int step) {
  Display* display = top_display();
  const Pixmap scratch =
      XCreatePixmap(display, RootWindowOfScreen(top_screen()), size.width, size.height, 1);
  GC gc = XCreateGC(display, scratch, 0, nullptr);
  XSetFont(display, gc, font.fid);
  XSetForeground(display, gc, 0);
  // A new pixmap has undefined contents, so it is cleared to 0 before the characters are drawn
  // with 1.
  XFillRectangle(display, scratch, gc, 0, 0, size.width, size.height);
  XSetForeground(display, gc, 1);
  for (int code = 0; code < character_count; ++code) {
    const auto character = static_cast<char>(code);
    XDrawString(display, scratch, gc, first_x + code * step, font.max_bounds.ascent, &character, 1);
  }
  owned_image image{XGetImage(display, scratch, 0, 0, size.width, size.height, 1, XYPixmap)};
  XFreeGC(display, gc);
  XFreePixmap(display, scratch);
  return image;
}

turned_glyphs turn_glyphs(const XFontStruct& font) {
  const int bearing = font.min_bounds.lbearing;
  // The upper bound is 32767 / 256 = 127, which keeps the strip to 32512 pixels. The lower bound
  // of 1 avoids empty pixmaps and a division by zero below.
  const int length = std::clamp(font.max_bounds.rbearing - bearing, 1, longest_glyph);
  const int height = std::max(font.max_bounds.ascent + font.max_bounds.descent, 1);
  const int strip_length = character_count * length;
  const owned_image upright = upright_glyphs(font, {strip_length, height}, -bearing, length);
  const Pixmap turned = create_bitmap({height, strip_length}, [&](int x, int y) {
    // Mirrors the position within its box, so that a character's left edge ends up at the bottom.
    // With a length of 10, rows 20 to 29 read columns 29 down to 20. Without an image the bitmap
    // stays blank.
    const int mirrored_in_box = y / length * length + length - 1 - y % length;
    return upright != nullptr && XGetPixel(upright.get(), mirrored_in_box, x) != 0;
  });
  // The upright baseline lies at row ascent, which becomes the x position. With a length of 10 and
  // a bearing of -2, origin_y is 8.
  return {turned, {height, length}, font.max_bounds.ascent, length + bearing};
}

}  // namespace

Pixmap fill_pattern_pixmap(const fill_pattern& pattern) {
  static std::array<Pixmap, fill_pattern_count> pixmaps{};
  // A reference, so the assignment below fills the cache. The index alone identifies a pattern
  // there.
  Pixmap& pixmap = pixmaps[pattern.index];
  if (pixmap == None) {
    pixmap = create_bitmap({chart_bitmap_size, chart_bitmap_size},
                           [&](int x, int y) { return (pattern.bits[y] >> x & 1) != 0; });
  }
  return pixmap;
}

const turned_glyphs& turned_glyphs_get(const XFontStruct& font) {
  static std::map<Font, turned_glyphs> known;
  if (!known.contains(font.fid)) known.emplace(font.fid, turn_glyphs(font));
  // Map entries keep their addresses when fonts are added, so references handed out earlier stay
  // valid.
  return known.at(font.fid);
}

}  // namespace norvu::inline ui
