#pragma once

#include "charts/data/dataset.h"

namespace norvu::inline charts {

/// Counts the values of `data.x` into as many bins as the X axis has ticks. `data.x` becomes the
/// bins' left edges and `data.y` their counts. Values beyond the axis' limits join the end bins.
void histogram_bin(const graph_def& graph, dataset_data& data, std::string_view name);

}  // namespace norvu::inline charts
