#pragma once

#include <array>
#include <cstdint>

namespace norvu::inline files {

/// A colour with the 16-bit components that an X server reports.
struct print_color {
  std::uint16_t red;
  std::uint16_t green;
  std::uint16_t blue;
};

/// By colour index; entry 0 is not used.
using print_color_table = std::array<print_color, 64>;

/// The colours in which the sheets of this process are printed. They start as the standard
/// colours, so that printing needs no display.
const print_color_table& color_table();

/// An index outside the table is ignored, and reads as black.
void color_table_set(int index, print_color color);
print_color color_table_get(int index);

/// Whether the colour prints as the paper does: as bright as the brightest colour of the table, in
/// each of its components.
bool color_is_paper(int index);

}  // namespace norvu::inline files
