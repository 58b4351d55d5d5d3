/*
 * Builds what surrounds the plotted data: grid, axes, border, title and legend, rectangular or
 * polar. The axes are divided first, because their tick ranges replace the data's box; everything
 * is then placed by the new box, which is returned with the frame for the caller to use. `framed`
 * finally puts the content between grid and frame and clips it to that box.
 */
#include "charts/build/frame.h"

#include <algorithm>
#include <cmath>

#include "charts/build/axis.h"
#include "charts/objects/clip.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/marker.h"

namespace norvu::inline charts {

namespace {

constexpr int frame_line_width = 2;
constexpr int automatic_spokes = 12;

// An exploded axis stands off the corner by the size of an unseen marker there.
constexpr alignment exploded_down{{0, -1}, {0, 1}, true, false};
constexpr alignment exploded_left{{-1, 0}, {1, 0}, false, true};

drawing moved(drawing object, double x, double y) {
  object->transform(xform_translate(x, y));
  return object;
}

// Hangs the axis on an invisible marker at the box's lower left corner, so the gap follows the
// marker's size and not the data's units.
drawing exploded(drawing axis, const box3d& box, const alignment& where) {
  return link_new(mark_func{{box.min.x, box.min.y}, marker_get(graph_marker::none), {}},
                  std::move(axis), where);
}

drawing placed_x_axis(const chart_context& context, const axis_division& division,
                      const box3d& box) {
  const graph_axis& settings = context.graph.x;
  drawing axis = axis_new(context, settings, division, axis_side::bottom);
  if (context.graph.type == graph_type::control_upper) {
    // Its labels make this half as wide as the lower one.
    return nodraw_func{moved(std::move(axis), 0, box3d_point(box, {0, 0.5}).y)};
  }
  // `axis_new` draws through the origin, so the axis is shifted to the lower edge of the box.
  axis = moved(std::move(axis), 0, box.min.y);
  return settings.exploded ? exploded(std::move(axis), box, exploded_down) : std::move(axis);
}

drawing placed_y_axis(const chart_context& context, const graph_axis& settings,
                      const axis_division& division, const box3d& box) {
  drawing axis = moved(axis_new(context, settings, division, axis_side::left), box.min.x, 0);
  return settings.exploded ? exploded(std::move(axis), box, exploded_left) : std::move(axis);
}

chart_frame rectangular_frame(const chart_context& context, const dataset_data& data, box3d box,
                              drawing legend) {
  const graph_def& graph = context.graph;
  // The lower plot of a control chart takes its settings and values from the auxiliary Y axis; the
  // X axis is shared.
  const bool lower_half = graph.type == graph_type::control_lower;
  const graph_axis& y_settings = lower_half ? graph.yaux : graph.y;
  const axis_division x = axis_divide(graph.x, data.x, box3d_range(box, &vec3::x), "X axis");
  const axis_division y =
      axis_divide(y_settings, lower_half ? data.ymed : data.y, box3d_range(box, &vec3::y),
                  lower_half ? "Auxiliary Y axis" : "Y axis");
  // From here on the ticks rule: if data from 3 to 97 gets ticks from 0 to 100, the box runs from
  // 0 to 100 too. Axes, grid and clipping all rely on this, so it must come before them.
  box =
      box3d_between({x.ticks.range.min, y.ticks.range.min}, {x.ticks.range.max, y.ticks.range.max});

  // Needed even without X grid lines, because the border below is drawn in the same colour.
  const color_cell x_grid_color = context.color(graph.x.grid_color);
  displist_func grid;
  if (graph.x.grid_lines) {
    grid.append(grid_lines_make(x.ticks.values, &vec3::x, &vec3::y, box, x_grid_color));
  }
  if (y_settings.grid_lines) {
    grid.append(grid_lines_make(y.ticks.values, &vec3::y, &vec3::x, box,
                                context.color(y_settings.grid_color)));
  }

  displist_func frame;
  frame.append(placed_x_axis(context, x, box));
  frame.append(placed_y_axis(context, y_settings, y, box));
  link_func plot{rect_new(box.min, box.max, brush_solid(frame_line_width, x_grid_color))};
  // The lower half of a control chart goes without the title.
  if (!lower_half) plot.attach(graph_title(context), align::above);
  plot.attach(std::move(legend), align::legend);
  frame.append(std::move(plot));
  return {std::move(grid), std::move(frame), box};
}

displist_func polar_circles(const axis_ticks& radii, const color_cell& color) {
  displist_func circles;
  // Runs from the outermost circle inwards and skips the first tick, which is the centre when the
  // range starts at 0. At least one tick is needed, since the size is unsigned and would wrap
  // below zero.
  for (std::size_t i = radii.values.size() - 1; i > 0; --i) {
    circles.append(arc_line_new({}, radii.values[i], 0, 2 * chart_pi, brush_solid(1, color)));
  }
  return circles;
}

/// The labelled radius stands in for the first spoke.
displist_func polar_spokes(const graph_axis& angles, double length, const color_cell& color) {
  // Automatic ticks, or a setting of 0, give 12 spokes 30 degrees apart; k = 3 then points
  // straight up.
  const int count = angles.auto_tick || angles.ticks == 0 ? automatic_spokes : int{angles.ticks};
  displist_func spokes;
  for (int k = count - 1; k > 0; --k) {
    spokes.append(
        line_segment({}, vec3_polar({}, length, 2 * chart_pi * k / count), brush_solid(1, color)));
  }
  return spokes;
}

displist_func radius_axes(const chart_context& context, const graph_axis& settings,
                          const axis_division& division) {
  displist_func axes = displist_of(axis_new(context, settings, division, axis_side::radius));
  // Without labels or title, as only the axis to the right carries them.
  drawing bare = axis_new(context, settings, division, axis_side::radius, false);
  for (int quarter = 1; quarter <= 3; ++quarter) {
    // Each turn adds to the one before, giving axes at 90, 180 and 270 degrees. `bare` is appended
    // without a move because the next turn starts from it.
    bare = turned_upright(std::move(bare));
    axes.append(bare);
  }
  return axes;
}

chart_frame polar_frame(const chart_context& context, const dataset_data& data, box3d box,
                        drawing legend) {
  // A copy, so that switching off the log scale leaves the graph's own settings alone. Radii are
  // measured from 0, which has no logarithm.
  graph_axis settings = context.graph.y;
  settings.log = 0;
  // The farthest coordinate in either direction: x from -3 to 2 and y from -4 to 1 give 4. If the
  // ticks then reach 5, the box becomes the square from -5 to 5.
  const float reach = std::max(
      {std::abs(box.min.x), std::abs(box.max.x), std::abs(box.min.y), std::abs(box.max.y)});
  const axis_division division = axis_divide(settings, data.y, {0, reach}, "R axis");
  const float radius = division.ticks.range.max;
  box = box3d_between({-radius, -radius}, {radius, radius});

  const graph_axis& angles = context.graph.x;
  displist_func grid;
  if (settings.grid_lines) {
    grid.append(polar_circles(division.ticks, context.color(settings.grid_color)));
  }
  if (angles.grid_lines) {
    // The spokes use the adjusted radius, so they end where the radius axis does.
    grid.append(polar_spokes(angles, radius, context.color(angles.grid_color)));
  }

  drawing axes = radius_axes(context, settings, division);
  // The two blank lines below the title keep it clear of the plot.
  link_func plot = link_new(rect_new(box.min, box.max), graph_title(context, 2), align::above);
  plot.attach(std::move(legend), align::legend);
  return {std::move(grid), displist_of(std::move(plot), std::move(axes)), box};
}

}  // namespace

chart_frame frame_new(const chart_context& context, const dataset_data& data, const box3d& box,
                      drawing legend) {
  // Both functions have the same signature, so one call serves; a new kind of frame must keep to
  // it.
  const auto make = context.graph.type == graph_type::polar ? polar_frame : rectangular_frame;
  return make(context, data, box, std::move(legend));
}

// The list order is grid, content, frame. Only the content is clipped, since tick labels, title
// and legend lie outside the box and would be cut off.
displist_func framed(chart_frame frame, drawing content) {
  return displist_of(std::move(frame.grid),
                     clip_func{std::move(content), rect_new(frame.box.min, frame.box.max)},
                     std::move(frame.frame));
}

drawing graph_title(const chart_context& context, int blank_lines) {
  const graph_def& graph = context.graph;
  // Trailing newlines add empty lines under the title.
  return label_text_make(context.surface, graph.title + std::string(blank_lines, '\n'),
                         context.style(graph.title_color, graph.title_font));
}

// `along` is the coordinate that a tick fixes and `across` the one its line spans. With x along
// and y across, a tick of 5 in a plane from (0, 0) to (10, 20) gives a line from (5, 0) to (5,
// 20); the third coordinate stays at the plane's minimum.
displist_func grid_lines_make(const std::vector<float>& ticks, box_coordinate along,
                              box_coordinate across, const box3d& plane, const color_cell& color) {
  displist_func lines;
  for (const float tick : ticks) {
    vec3 from = plane.min;
    from.*along = tick;
    vec3 to = from;
    to.*across = plane.max.*across;
    lines.append(line_segment(from, to, brush_solid(1, color)));
  }
  return lines;
}

}  // namespace norvu::inline charts
