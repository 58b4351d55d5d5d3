#pragma once

// The pixels of the colours that cells and charts name by an index 1..63 (`sheet_color`). The
// resources "color1"... define them.

#include <X11/Intrinsic.h>

#include "engine/sheet/attributes.h"

namespace norvu::inline ui {

/// The pixel of a colour, which is allocated, and entered in the print colour table, on first use.
/// Black for an index that names no colour, and on a monochrome screen for all but `white`.
Pixel resource_color_pixel(int index);

/// Makes the colour of an index 1..63 that of a pixel which the caller has allocated or checked.
void resource_color_set_pixel(int index, Pixel pixel);

}  // namespace norvu::inline ui
