#include "ui/graphs/x_stencils.h"

#include <X11/Xutil.h>

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "ui/toolkit/application.h"

namespace {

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
      if (is_set(x, y)) bytes[y * row_bytes + x / CHAR_BIT] |= static_cast<char>(1 << x % CHAR_BIT);
    }
  }
  return XCreateBitmapFromData(top_display(), RootWindowOfScreen(top_screen()), bytes.data(),
                               size.width, size.height);
}

owned_image upright_text_image(const XFontStruct& font, std::string_view text, device_size size) {
  Display* display = top_display();
  const Pixmap scratch =
      XCreatePixmap(display, RootWindowOfScreen(top_screen()), size.width, size.height, 1);
  GC gc = XCreateGC(display, scratch, 0, nullptr);
  XSetFont(display, gc, font.fid);
  XSetForeground(display, gc, 0);
  XFillRectangle(display, scratch, gc, 0, 0, size.width, size.height);
  XSetForeground(display, gc, 1);
  XDrawString(display, scratch, gc, 0, font.ascent, text.data(), static_cast<int>(text.size()));
  owned_image image{XGetImage(display, scratch, 0, 0, size.width, size.height, 1, XYPixmap)};
  XFreeGC(display, gc);
  XFreePixmap(display, scratch);
  return image;
}

}  // namespace

Pixmap fill_pattern_pixmap(const fill_pattern& pattern) {
  static std::array<Pixmap, fill_pattern_count> pixmaps{};
  Pixmap& pixmap = pixmaps[pattern.index];
  if (pixmap == None) {
    pixmap = create_bitmap({chart_bitmap_size, chart_bitmap_size},
                           [&](int x, int y) { return (pattern.bits[y] >> x & 1) != 0; });
  }
  return pixmap;
}

Pixmap vertical_text_pixmap(const XFontStruct& font, std::string_view text, device_size size) {
  const owned_image upright = upright_text_image(font, text, {size.height, size.width});
  return create_bitmap(size, [&](int x, int y) {
    return upright != nullptr && XGetPixel(upright.get(), size.height - 1 - y, x) != 0;
  });
}
