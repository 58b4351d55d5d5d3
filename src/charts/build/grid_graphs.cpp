// The two kinds that show the first dataset's block of heights: surfaces and contour maps.

#include <fmt/core.h>

#include <cmath>

#include "charts/build/builders.h"
#include "charts/build/frame.h"
#include "charts/build/legend.h"
#include "charts/build/surface_frame.h"
#include "charts/chart_error.h"
#include "charts/data/cell_reader.h"
#include "charts/geometry/projection.h"
#include "charts/objects/contour.h"
#include "charts/objects/surface.h"
#include "charts/scale/axis_limits.h"
#include "charts/scale/tick_labels.h"

namespace norvu::inline charts {

namespace {

/// The grid lines may have been sorted; their ordinals still lead to their own heights.
height_grid surf_grid_fill(const dataset_data& data) {
  height_grid grid{data.x.count(), data.y.count()};
  // When the X values stand in a column, the heights of one X lie together, `ny` of them. With 3 X
  // and 4 Y values, X ordinal 2 and Y ordinal 1 lead to height 2 * 4 + 1 = 9; with X in a row they
  // lead to 1 * 3 + 2 = 5.
  const bool x_down_the_rows = range_shape_of(data.x.range) == range_shape::column;
  grid.nodes.reserve(data.z.entries.size());
  // The nodes are stored X by X, whichever way the block of heights lies.
  for (const data_entry& x : data.x.entries) {
    for (const data_entry& y : data.y.entries) {
      const int z =
          x_down_the_rows ? x.ordinal * grid.ny + y.ordinal : y.ordinal * grid.nx + x.ordinal;
      grid.nodes.push_back(
          {{x.value(), y.value(), data.z[z].value()}, data_vector_cell_of(data.z, z)});
    }
  }
  return grid;
}

color_ramp ramp_of(const chart_context& context, const dataset_data& data) {
  return gcolor_ramp_alloc(context.surface, data.shade, data.fill.color.rgb);
}

/// The ticks that the Z axis would have; with fixed ticks, their number is that of the bands.
axis_ticks contour_levels(const graph_axis& settings, const data_vector& heights,
                          value_range range) {
  if (settings.auto_tick || settings.ticks > 0) {
    // The setting counts bands, and n bands have n + 1 boundaries: 5 bands ask for 6 ticks.
    axis_ticks levels = axis_scale({range, heights.value_kind, settings.log != 0,
                                    settings.auto_tick != 0, settings.ticks + 1});
    // A band needs two boundaries. With fewer, the whole range becomes a single band, after a
    // notice.
    if (levels.values.size() >= 2) return levels;
  }
  graph_error(report_level::notice, {}, message::too_few_contour_levels);
  return {
      range, {range.min, range.max}, settings.log ? tick_notation::logarithmic : tick_notation{}};
}

drawing contour_legend(const chart_context& context, const dataset_data& data,
                       const axis_ticks& levels, const contour_bands& bands) {
  // On a logarithmic axis the ticks are not evenly spaced, but the bands are.
  const auto boundary = [&](int i) -> double {
    if (levels.notation != tick_notation::logarithmic) return levels.values[i];
    // Here the bands are even in the exponent: with `lo` 0 and a step of 0.5, the boundaries are
    // 1, 3.16 and 10.
    return std::pow(10.0, bands.lo + i * bands.step());
  };
  // Decided once from the two outermost boundaries, so that all entries use the same notation.
  const bool scientific = is_sci_notate(boundary(0)) || is_sci_notate(boundary(bands.count));
  drawing legend;
  for (int i = 0; i < bands.count; ++i) {
    const std::string text = fmt::format("{}-{}", gr_number_to_string(boundary(i), scientific),
                                         gr_number_to_string(boundary(i + 1), scientific));
    // The colour is looked up at the middle of the band, since an inner boundary belongs to two
    // bands.
    const fill_brush fill{data.fill.pattern,
                          bands.level_colour(bands.lo + (i + 0.5) * bands.step())};
    legend = legend_chain_add(std::move(legend), legend_entry_bar(context, data, fill, text));
  }
  return legend;
}

}  // namespace

drawing surface_graph_build(const chart_context& context) {
  const graph_def& graph = context.graph;
  const dataset_data data = dataset_new(context, 0);
  drawing surface;
  // Stays in use when the dataset is not drawn, so that the axes still have a range.
  box3d box = box3d_unit;
  if (data.drawn) {
    surface = surf_func{surf_grid_fill(data), data.brush, *data.fill.pattern,
                        ramp_of(context, data), data.shade};
    box = box3d_pad(surface->bound({}, extents::positions));
  }
  // The box is measured on the surface before its rotation, in data coordinates. The surface and
  // its frame must then be given the same box and angles, or they would not coincide.
  box = graph_apply_axis_limits(box, graph);
  surface->rotate({box, graph.rotate_theta, graph.rotate_phi});
  return displist_of(surface_frame_new(context, data, box), std::move(surface));
}

drawing contour_graph_build(const chart_context& context) {
  const dataset_data data = dataset_new(context, 0);
  // Filled even for a dataset that is not drawn, because the frame takes its box from the grid.
  height_grid grid = surf_grid_fill(data);
  const box3d box = graph_apply_axis_limits(box3d_pad(grid.box()), context.graph);
  drawing map;
  drawing legend;
  if (data.drawn) {
    const axis_ticks levels = contour_levels(context.graph.z, data.z, box3d_range(box, &vec3::z));
    // The ticks are the boundaries, so there is one band fewer than ticks. `contour_levels`
    // returns at least two, hence at least one band.
    const contour_bands bands{levels.range.min, levels.range.max,
                              static_cast<int>(levels.values.size()) - 1, ramp_of(context, data)};
    // The grid is given away here; its box had to be taken before.
    map = contour_func{std::move(grid), data.brush, bands};
    if (context.graph.legend) legend = contour_legend(context, data, levels, bands);
  }
  return framed(frame_new(context, data, box, std::move(legend)), std::move(map));
}

}  // namespace norvu::inline charts
