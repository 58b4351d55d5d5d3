/*
 * Fits a chart into a picture together with its texts, whose size in pixels does not follow the
 * scale. `graph_fit_view` fits the data alone, measures how far the texts stick out at that scale,
 * moves the device box inward by as much and fits the data again.
 */
#include "charts/render/view_fit.h"

#include <cmath>

#include "charts/chart_error.h"

namespace norvu::inline charts {

namespace {

/// Moves two edges of the device box inward by the pixels that texts reach beyond the data. False
/// when the plot had to be given some of them back.
bool make_room(float& near, float& far, double near_overhang, double far_overhang) {
  // With edges at 0 and 100 and overhangs of 60 and 30, only 10 pixels remain, 6 short of 16. The
  // near side gets back two thirds of the 6 and the far side one third, so the edges become 56 and
  // 72.
  const double overhang = near_overhang + far_overhang;
  const double shortfall = smallest_plot_pixels - (far - near - overhang);
  const double near_share = overhang > 0 ? near_overhang / overhang : 0.5;
  const double given_back = shortfall > 0 ? shortfall : 0;
  near = chart_float(near + near_overhang - given_back * near_share);
  far = chart_float(far - far_overhang + given_back * (1 - near_share));
  return shortfall < 0;
}

}  // namespace

box3d graph_device_box(device_size size, double margin) {
  // Device y grows downward, so `min` has the larger y: a 200 by 100 picture with a margin of 0.05
  // gives (10, 95) and (190, 5).
  return {{margin * size.width, (1 - margin) * size.height},
          {(1 - margin) * size.width, margin * size.height},
          true};
}

xform graph_fit_view(const drawing& tree, box3d device) {
  const box3d data = box3d_pad(tree->bound({}, extents::positions));
  const xform first_fit = graph_fit_transform(data, device);
  const box3d full = box3d_union(data, tree->bound(first_fit, extents::pixels));
  const vec3 before = vec3_sub(data.min, full.min);
  const vec3 beyond = vec3_sub(full.max, data.max);
  // The overhangs are in data units and these factors turn them into pixels; the sign is dropped
  // because y is flipped.
  const double across = std::abs(first_fit.a), down = std::abs(first_fit.e);

  const bool wide_enough =
      make_room(device.min.x, device.max.x, before.x * across, beyond.x * across);
  // The top edge, `max.y`, is the smaller number and therefore the near one, paired with the
  // overhang above the data.
  const bool tall_enough = make_room(device.max.y, device.min.y, beyond.y * down, before.y * down);
  if (!wide_enough || !tall_enough) {
    graph_error(report_level::notice, {}, message::graph_window_too_small);
  }
  return graph_fit_transform(data, device);
}

}  // namespace norvu::inline charts
