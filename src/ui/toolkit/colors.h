#pragma once

#include <X11/Intrinsic.h>

#include <string>

namespace norvu::inline ui {

Pixel black_pixel();
Pixel white_pixel();

/// Allocates "#rrrrggggbbbb" or a named colour. A failure is reported on standard error and gives
/// `fallback`, as does, silently, a text that begins with a blank.
Pixel color_alloc(const std::string& text, Pixel fallback);

/// The pixel's red, green and blue.
XColor color_rgb_of_pixel(Pixel pixel);

}  // namespace norvu::inline ui
