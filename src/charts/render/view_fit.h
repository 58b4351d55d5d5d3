#pragma once

#include "charts/objects/draw_obj.h"

namespace norvu::inline charts {

/// A picture must be larger than this, and a plot at least as large, in each direction.
inline constexpr int smallest_plot_pixels = 16;

inline bool too_small_to_draw_on(device_size size) {
  return size.width <= smallest_plot_pixels || size.height <= smallest_plot_pixels;
}

/// The picture less a margin of that part of its size, with `min` at the lower left.
box3d graph_device_box(device_size size, double margin);

/// The view that shows the tree with all its texts in the device box. If they leave too little
/// room for the plot, that is reported.
xform graph_fit_view(const drawing& tree, box3d device);

}  // namespace norvu::inline charts
