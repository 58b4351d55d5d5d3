#pragma once

#include "charts/data/dataset.h"

namespace norvu::inline charts {

/// Fills the vectors that the graph's kind needs. False, with no vector filled, when the dataset
/// has no ranges for it or, after a report, when they are faulty.
bool dataset_gather(const graph_def& graph, dataset_data& data);

}  // namespace norvu::inline charts
