/*
 * Builds the drawable record of one dataset. Its place among the active datasets is worked out
 * first, then `dataset_gather` reads the values, and `settle_look` adds brush, marker, fill and
 * shade. That last step is taken only after a successful gathering, so a dataset that is not drawn
 * keeps the plain look with which `dataset_data` starts.
 */
#include "charts/data/dataset.h"

#include <algorithm>

#include "charts/data/gather.h"

namespace norvu::inline charts {

namespace {

// In these settings 0 means that nothing was chosen, so the kind's own default can take its place.
int or_default(int setting, int fallback) {
  return setting != 0 ? setting : fallback;
}

bool has_no_bars(graph_type type) {
  return type == graph_type::polar || type == graph_type::pie || type == graph_type::surface ||
         type == graph_type::contour;
}

int default_fill(graph_type type, bool bars) {
  if (bars || type == graph_type::pie) return graph_fill::grey_0;
  return type == graph_type::surface || type == graph_type::contour ? graph_fill::solid
                                                                    : graph_fill::none;
}

void settle_look(const chart_context& context, const graph_dataset& settings, dataset_data& data) {
  const graph_type type = context.graph.type;
  // Must come before the fill, whose default depends on whether there are bars.
  data.bars = settings.segment_type == graph_segment::bar && !has_no_bars(type);
  data.brush = {.style = &line_style_get(or_default(settings.line_style, graph_line::solid)),
                .width = std::clamp<int>(settings.line_width, graph_line_width::thin,
                                         graph_line_width::thick),
                .color = context.color(settings.line_color)};
  data.marker = &marker_get(or_default(
      settings.marker, type == graph_type::scatter ? graph_marker::square : graph_marker::none));
  data.fill = {&fill_pattern_get(or_default(settings.fill_style, default_fill(type, data.bars))),
               context.color(settings.fill_color)};

  // One shade serves the whole graph; a value other than these two leaves `graph_shade::none`.
  const int shade = context.graph.datasets.front().shade_type;
  if (shade == graph_shade::light || shade == graph_shade::by_height) data.shade = shade;
}

}  // namespace

dataset_data dataset_new(const chart_context& context, int index) {
  const graph_def& graph = context.graph;
  // The skew has to be in place before the gathering, which may override it for bar kinds.
  dataset_data data{.index = index,
                    .active_ordinal = graph_count_active(graph, index),
                    .active_count = graph_count_active(graph, graph_dataset_count),
                    .skew = graph.skew != 0};
  // A disabled dataset is not gathered at all, so its faulty ranges cause no reports.
  data.drawn = !graph.datasets[index].disabled && dataset_gather(graph, data);
  if (data.drawn) settle_look(context, graph.datasets[index], data);
  return data;
}

int graph_count_active(const graph_def& graph, int count) {
  const auto active = [](const graph_dataset& dataset) {
    return !dataset.disabled && !(dataset.x_range.empty() && dataset.y_range.empty());
  };
  // Counting the datasets before an index gives that dataset's ordinal: with dataset 0 disabled
  // and 1 active, dataset 2 gets 1.
  return static_cast<int>(
      std::count_if(graph.datasets.begin(), graph.datasets.begin() + count, active));
}

}  // namespace norvu::inline charts
