/*
 * Converts row and column sizes between hundredths of a font unit and pixels, using the window's
 * metrics: line height for rows, character width for columns. The sheet keeps the sizes, so the
 * same size gives other pixels when the metrics change.
 */
#include "ui/window/line_sizes.h"

#include <algorithm>
#include <cmath>

#include "engine/sheet/sizes.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

constexpr int min_row_pixels = 6;

/// Keeps the sum of all line sizes within an int, whatever a file says.
constexpr double max_line_pixels = 30000;

int font_unit(const sheet_window& window, sheet_axis axis) {
  return axis == sheet_axis::row ? window.metrics.line_height : window.metrics.char_width;
}

}  // namespace

int size_to_pixels(const sheet_window& window, sheet_axis axis, int size) {
  // With a line height of 16, size 150 gives 150 * 16 / 100 = 24 pixels. The clamp works on the
  // double, before it is narrowed to int.
  const double pixels = static_cast<double>(size) * font_unit(window, axis) / size_per_font_unit;
  return static_cast<int>(std::lround(std::clamp(pixels, 0.0, max_line_pixels)));
}

// The font unit must not be 0. Rounding loses detail: at a character width of 7, size 50 becomes 4
// pixels, which come back as 57.
int pixels_to_size(const sheet_window& window, sheet_axis axis, int pixels) {
  return static_cast<int>(
      std::lround(static_cast<double>(pixels) * size_per_font_unit / font_unit(window, axis)));
}

int line_pixels(const sheet_window& window, sheet_axis axis, int index) {
  return size_to_pixels(window, axis, line_get_size(window.sheet, axis, index));
}

int min_line_pixels(const sheet_window& window, sheet_axis axis) {
  return axis == sheet_axis::row ? min_row_pixels : window.metrics.char_width;
}

int max_line_size(sheet_axis axis) {
  return axis == sheet_axis::row ? max_row_height : max_col_width;
}

}  // namespace norvu::inline ui
