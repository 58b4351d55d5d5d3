#include <algorithm>
#include <utility>

#include "charts/build/builders.h"
#include "charts/build/frame.h"
#include "charts/build/legend.h"
#include "charts/build/xy_series.h"
#include "charts/objects/link.h"
#include "charts/scale/axis_limits.h"

namespace norvu::inline charts {

namespace {

/// The datasets of a plot, before it has a frame.
struct xy_content {
  /// Those that are drawn, in order.
  std::vector<dataset_data> datasets;
  /// From the last to the first, which so lies on top.
  displist_func drawings;
  drawing legend;
};

drawing legend_entry(const chart_context& context, const dataset_data& data) {
  const std::string& text = context.graph.datasets[data.index].legend;
  return data.bars ? legend_entry_bar(context, data, data.fill, text)
                   : legend_entry_line(context, data, text);
}

xy_content gather_content(const chart_context& context) {
  const graph_type type = context.graph.type;
  const bool stacked = type == graph_type::stacked_xy || type == graph_type::stacked_bar;
  xy_content content;
  std::vector<drawing> drawings;
  for (int index = 0; index < graph_dataset_count; ++index) {
    dataset_data data = dataset_new(context, index);
    if (!data.drawn) continue;
    if (stacked && !content.datasets.empty() &&
        !data_vector_stack(data.y, content.datasets.back().y)) {
      continue;
    }
    drawings.push_back(xy_dataset_draw(context, data));
    if (context.graph.legend && type != graph_type::control_lower) {
      content.legend = legend_chain_add(std::move(content.legend), legend_entry(context, data));
    }
    content.datasets.push_back(std::move(data));
  }
  std::for_each(drawings.rbegin(), drawings.rend(),
                [&](drawing& each) { content.drawings.append(std::move(each)); });
  return content;
}

struct xy_plot {
  displist_func parts;
  /// Of the frame, which reaches out to ticks.
  box3d box;
  /// Of the data, within the axes' limits.
  box3d data;
};

/// The first dataset decides what kind of values the axes show.
xy_plot plot_of(const chart_context& context, xy_content content) {
  const box3d data_box = graph_apply_axis_limits(
      box3d_pad(content.drawings.bound({}, extents::positions)), context.graph);
  const dataset_data nothing;
  chart_frame frame =
      frame_new(context, content.datasets.empty() ? nothing : content.datasets.front(), data_box,
                std::move(content.legend));
  const box3d box = frame.box;

  displist_func marks;
  std::for_each(content.datasets.rbegin(), content.datasets.rend(),
                [&](const dataset_data& data) { xy_point_marks(data, box, marks); });
  displist_func plot = framed(std::move(frame), std::move(content.drawings));
  plot.append(std::move(marks));
  return {std::move(plot), box, data_box};
}

}  // namespace

drawing xy_graph_build(const chart_context& context) {
  return plot_of(context, gather_content(context)).parts;
}

drawing control_graph_build(const chart_context& context) {
  chart_context half = context;
  half.graph.type = graph_type::control_lower;
  xy_plot lower = plot_of(half, gather_content(half));

  half.graph.type = graph_type::control_upper;
  xy_content content = gather_content(half);
  drawing legend = std::exchange(content.legend, {});
  xy_plot upper = plot_of(half, std::move(content));

  // The upper chart's data stand as tall as the whole lower chart.
  const double lower_height = lower.parts.bound({}, extents::positions).height();
  const value_range upper_values = range_widened(box3d_range(upper.data, &vec3::y));
  upper.parts.transform(
      xform_scale(1, lower_height / (double{upper_values.max} - upper_values.min)));
  constexpr alignment above_right_edge{{1, 1}, {1, 0}};
  return link_new(link_new(std::move(lower.parts), std::move(upper.parts), above_right_edge),
                  std::move(legend), align::legend);
}

}  // namespace norvu::inline charts
