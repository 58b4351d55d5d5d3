#pragma once

#include "charts/chart_context.h"
#include "charts/data/data_vector.h"
#include "charts/style/brush.h"

namespace norvu::inline charts {

/// One dataset of a chart, with its values read and its look settled.
struct dataset_data {
  int index = 0;
  /// Its place among the datasets that are enabled and have an X or Y range, and their number.
  int active_ordinal = 0;
  int active_count = 0;

  /// False when it is disabled, has no ranges or has faulty ones; its vectors are then empty.
  bool drawn = false;
  bool bars = false;
  bool skew = false;

  line_brush brush{};  ///< Without a marker.
  const marker_style* marker = &marker_get(graph_marker::none);
  fill_brush fill{};
  /// A `graph_shade`: that of the graph's first dataset.
  int shade = graph_shade::none;

  data_vector x{};
  data_vector y{};
  data_vector ylo{};
  data_vector yhi{};
  data_vector ymed{};
  data_vector yvarlo{};
  data_vector yvarhi{};
  data_vector z{};
};

/// Reads a dataset by the rules of the graph's kind, and reports what is wrong with it.
dataset_data dataset_new(const chart_context& context, int index);

/// How many of the first `count` datasets are enabled and have an X or Y range.
int graph_count_active(const graph_def& graph, int count);

}  // namespace norvu::inline charts
