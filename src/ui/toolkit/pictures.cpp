/*
 * Turns pictures written as rows of characters into X pixmaps and cursors. Both kinds of pixmap go
 * through the same packing into bits and differ only in colours and depth. The cursors are made on
 * first use and then shared by later callers, who must not free them, whereas each pixmap is new
 * and left to its caller.
 */
#include "ui/toolkit/pictures.h"

#include <X11/cursorfont.h>

#include <array>
#include <climits>
#include <vector>

#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

// clang-format off
constexpr std::string_view hourglass[] = {
    "################",
    "################",
    "..#..........#..",
    "..#..........#..",
    "..##.#.#.#.#.#..",
    "...##.#.#.#.#...",
    "....##.#.#.#....",
    "......#..#......",
    "......#.##......",
    "....##....##....",
    "...#....#...#...",
    "..#....#.....#..",
    "..#...####...#..",
    "..#.########.#..",
    "################",
    "################",
};
// clang-format on
constexpr unsigned hourglass_hot_spot = 7;

/// The rows in the layout of an X bitmap.
std::vector<char> picture_bits(picture_rows rows) {
  // Each row is padded to whole bytes, so 16 columns take 2 bytes and 17 take 3. The first row
  // sets the width: there must be one, and no other may be longer.
  const std::size_t stride = (rows.front().size() + CHAR_BIT - 1) / CHAR_BIT;
  std::vector<char> bits(stride * rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      // In an X bitmap the lowest bit is the leftmost pixel, so column 9 is bit 1 of the row's
      // second byte.
      if (rows[y][x] == '#')
        bits[y * stride + x / CHAR_BIT] |= static_cast<char>(1 << x % CHAR_BIT);
    }
  }
  return bits;
}

Pixmap create_pixmap(picture_rows rows, Pixel foreground, Pixel background, int depth) {
  return XCreatePixmapFromBitmapData(top_display(), RootWindowOfScreen(top_screen()),
                                     picture_bits(rows).data(), rows.front().size(), rows.size(),
                                     foreground, background, depth);
}

Cursor create_busy_cursor() {
  std::array<std::string_view, std::size(hourglass)> mask_rows;
  for (std::size_t y = 0; y < mask_rows.size(); ++y) {
    // The mask decides which pixels the cursor covers. The full-width bars cover their whole row;
    // the rows between leave out the outermost columns, so the glass stands on a light ground.
    mask_rows[y] = hourglass[y].front() == '#' ? "################" : ".##############.";
  }
  Display* display = top_display();
  XColor colors[2]{};
  colors[0].pixel = BlackPixelOfScreen(top_screen());
  colors[1].pixel = WhitePixelOfScreen(top_screen());
  // A cursor takes its colours as red, green and blue, not as pixel values, so the server is asked
  // what black and white are.
  XQueryColors(display, DefaultColormapOfScreen(top_screen()), colors, std::size(colors));

  const Pixmap shape = picture_bitmap(hourglass);
  const Pixmap mask = picture_bitmap(mask_rows);
  const Cursor cursor = XCreatePixmapCursor(display, shape, mask, &colors[0], &colors[1],
                                            hourglass_hot_spot, hourglass_hot_spot);
  // The server lets pixmaps be freed as soon as the cursor is made from them.
  XFreePixmap(display, shape);
  XFreePixmap(display, mask);
  return cursor;
}

}  // namespace

Pixmap picture_bitmap(picture_rows rows) {
  return create_pixmap(rows, 1, 0, 1);
}

Pixmap picture_pixmap(picture_rows rows, Pixel foreground, Pixel background) {
  return create_pixmap(rows, foreground, background, DefaultDepthOfScreen(top_screen()));
}

Cursor busy_cursor() {
  static const Cursor cursor = create_busy_cursor();
  return cursor;
}

Cursor font_cursor(unsigned shape) {
  static std::array<Cursor, XC_num_glyphs> cursors{};
  // `at` throws for a shape beyond the cursor font instead of reaching past the table.
  Cursor& cursor = cursors.at(shape);
  if (cursor == None) cursor = XCreateFontCursor(top_display(), shape);
  return cursor;
}

void widget_set_cursor(Widget widget, Cursor cursor) {
  if (XtIsRealized(widget)) XDefineCursor(XtDisplay(widget), XtWindow(widget), cursor);
}

}  // namespace norvu::inline ui
