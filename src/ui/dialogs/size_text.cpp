/*
 * Turns stored sizes, in hundredths of a line or character, into text, and typed numbers back into
 * sizes within the allowed limits.
 */
#include "ui/dialogs/size_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "ui/window/line_sizes.h"

namespace norvu::inline ui {

std::string size_text(int size) {
  return fmt::format("{:.2f}", static_cast<double>(size) / size_per_font_unit);
}

std::optional<int> size_of_number(const sheet_window& window, sheet_axis axis, double number,
                                  int largest) {
  // 1.15 times 100 falls just short of 115.
  constexpr double binary_error = 1e-6;
  const double hundredths = std::trunc(std::max(number, 0.0) * size_per_font_unit + binary_error);
  // Tested while still a double, since a huge number would not fit the `int` below.
  if (hundredths > largest) return std::nullopt;

  const int size = static_cast<int>(hundredths);
  const int least = min_line_pixels(window, axis);
  // The least is known in pixels, so the size is converted for the test and the least converted
  // back.
  return size_to_pixels(window, axis, size) < least ? pixels_to_size(window, axis, least) : size;
}

message illegal_size_message(sheet_axis axis) {
  return axis == sheet_axis::row ? message::illegal_row_height : message::illegal_column_width;
}

}  // namespace norvu::inline ui
