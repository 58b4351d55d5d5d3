/*
 * Keeps a pixel for each colour index met, and enters its colour in the print table too. The first
 * lookup fills the index's slot; setting a pixel replaces it for later lookups.
 */
#include "ui/settings/sheet_colors.h"

#include <array>
#include <optional>
#include <string>

#include "engine/sheet/attributes.h"
#include "files/print/color_table.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/colors.h"

namespace norvu::inline ui {

namespace {

Pixel allocate(int index) {
  const Pixel plain = index == sheet_color::white ? white_pixel() : black_pixel();
  const Pixel pixel = screen_is_monochrome()
                          ? plain
                          : color_alloc(resource_string("color" + std::to_string(index)), plain);
  // The RGB is that of the pixel, not of the resource text, so print gets the colour that the
  // screen shows.
  const XColor rgb = color_rgb_of_pixel(pixel);
  color_table_set(index, {rgb.red, rgb.green, rgb.blue});
  return pixel;
}

std::array<std::optional<Pixel>, max_color + 1> pixels;

}  // namespace

Pixel resource_color_pixel(int index) {
  if (index < 1 || index > max_color) return black_pixel();
  // A fallback pixel is kept like any other, so a colour that failed is not tried or reported
  // again.
  if (!pixels[index]) pixels[index] = allocate(index);
  return *pixels[index];
}

void resource_color_set_pixel(int index, Pixel pixel) {
  if (index < 1 || index > max_color) return;
  pixels[index] = pixel;
  const XColor rgb = color_rgb_of_pixel(pixel);
  color_table_set(index, {rgb.red, rgb.green, rgb.blue});
}

}  // namespace norvu::inline ui
