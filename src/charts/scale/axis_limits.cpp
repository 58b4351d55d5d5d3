/*
 * Applies a graph's axis settings to the box of its data. `gr_log_range` turns an axis's two
 * limits into an ordered range, as powers of ten on a logarithmic axis, so the box must hold
 * logarithms there too. `graph_apply_axis_limits` chooses by graph type which axes count and
 * whether they replace the data's range or only widen it. Unusable limits are reported and
 * substituted.
 */
#include "charts/scale/axis_limits.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_error.h"
#include "engine/graphs/graph_def.h"

namespace norvu::inline charts {

namespace {

float usable_limit(float limit, std::string_view name) {
  // An infinite limit fails this test and comes back as `chart_infinity` with its own sign.
  if (std::abs(limit) <= chart_infinity) return limit;
  graph_error(report_level::notice, name,
              limit < 0 ? message::number_too_small : message::number_too_large);
  return limit < 0 ? -chart_infinity : chart_infinity;
}

float logarithm_or(float limit, float fallback, std::string_view name, message not_positive) {
  if (limit > 0) return chart_float(std::log10(double{limit}));
  graph_error(report_level::notice_once, name, not_positive);
  return fallback;
}

void replace(box3d& box, box_coordinate coordinate, const graph_axis& axis, std::string_view name) {
  if (!axis.auto_scale) box3d_set_range(box, coordinate, gr_log_range(axis, name));
}

void widen(box3d& box, box_coordinate coordinate, const graph_axis& axis, std::string_view name,
           message minimum_too_high, message maximum_too_low) {
  if (axis.auto_scale) return;
  const value_range limits = gr_log_range(axis, name);
  const value_range data = box3d_range(box, coordinate);
  if (limits.min > data.min) graph_error(report_level::notice, {}, minimum_too_high);
  if (limits.max < data.max) graph_error(report_level::notice, {}, maximum_too_low);
  // Data is never cut off: limits of 2 to 8 around data from 1 to 10 give two notices and leave 1
  // to 10, while limits of 0 to 12 widen the box to 0 to 12.
  box3d_set_range(box, coordinate,
                  {std::min(limits.min, data.min), std::max(limits.max, data.max)});
}

}  // namespace

value_range gr_log_range(const graph_axis& axis, std::string_view name) {
  value_range range{usable_limit(axis.scale_min, name), usable_limit(axis.scale_max, name)};
  // Limits entered the wrong way round are accepted. Swapping before the logarithms also puts a
  // lone non-positive limit at the minimum.
  if (range.max < range.min) std::swap(range.min, range.max);
  if (axis.log) {
    // The maximum goes first because the minimum's fallback is one decade below it. Limits of 0
    // and 1000 become 2 and 3, that is 100 to 1000; if neither is positive, the range is 1 to 2.
    range.max = logarithm_or(range.max, 2, name, message::log_axis_negative_max);
    range.min = logarithm_or(range.min, range.max - 1, name, message::log_axis_negative_min);
  }
  return range;
}

box3d graph_apply_axis_limits(box3d box, const graph_def& graph) {
  if (graph.type == graph_type::surface) {
    widen(box, &vec3::x, graph.x, "X", message::x_minimum_too_high, message::x_maximum_too_low);
    widen(box, &vec3::y, graph.y, "Y", message::y_minimum_too_high, message::y_maximum_too_low);
    widen(box, &vec3::z, graph.z, "Z", message::z_minimum_too_high, message::z_maximum_too_low);
  } else if (graph.type == graph_type::contour) {
    // For a contour only the z limits count; x and y keep the range of the data.
    replace(box, &vec3::z, graph.z, "Z");
  } else if (graph.type == graph_type::control_lower) {
    replace(box, &vec3::x, graph.x, "X");
    // The auxiliary axis is checked under both of its names; the second check stands.
    replace(box, &vec3::y, graph.yaux, "Aux. Y");
    replace(box, &vec3::y, graph.yaux, "Y Aux");
  } else {
    replace(box, &vec3::x, graph.x, "X");
    replace(box, &vec3::y, graph.y, "Y");
  }
  return box;
}

}  // namespace norvu::inline charts
