/*
 * Allocates colours on the default colormap and remembers their RGB values by pixel. Allocation
 * fills the table, and a lookup asks the server only about a pixel not met before.
 */
#include "ui/toolkit/colors.h"

#include <cstdio>
#include <unordered_map>

#include "engine/base/report.h"
#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

Colormap colormap() {
  return DefaultColormapOfScreen(top_screen());
}

/// The colours met so far, which spares a round trip for each of them at every new sheet.
std::unordered_map<Pixel, XColor> known_colors;

bool allocate(const std::string& text, XColor& color) {
  // Needs three groups of up to four hex digits. "#ff0000" yields just "ff00" and "00", so it goes
  // on to the lookup by name.
  if (std::sscanf(text.c_str(), "#%4hx%4hx%4hx", &color.red, &color.green, &color.blue) == 3) {
    return XAllocColor(top_display(), colormap(), &color) != 0;
  }
  XColor exact;
  return XAllocNamedColor(top_display(), colormap(), text.c_str(), &color, &exact) != 0;
}

}  // namespace

Pixel black_pixel() {
  return BlackPixelOfScreen(top_screen());
}
Pixel white_pixel() {
  return WhitePixelOfScreen(top_screen());
}

Pixel color_alloc(const std::string& text, Pixel fallback) {
  if (text.starts_with(' ')) return fallback;

  XColor color{};
  if (!allocate(text, color)) {
    error_report(sheet_id::none, report_level::error, report_flags::standard_error, "",
                 message::cannot_allocate_color, text);
    return fallback;
  }
  // Holds the values that the server granted, which may differ from those asked for.
  known_colors[color.pixel] = color;
  return color.pixel;
}

XColor color_rgb_of_pixel(Pixel pixel) {
  // Inserts an empty entry for an unknown pixel, which the query then fills in place.
  const auto [entry, is_new] = known_colors.try_emplace(pixel);
  if (is_new) {
    entry->second.pixel = pixel;
    XQueryColor(top_display(), colormap(), &entry->second);
  }
  return entry->second;
}

}  // namespace norvu::inline ui
