#pragma once

#include "engine/base/sheet_id.h"
#include "engine/graphs/graph_type.h"
#include "engine/sheet/range.h"

namespace norvu::inline charts {

/// Makes a graph of that kind from the selected cells: styles every dataset by the sheet's New
/// Graph Options, and cuts the selection into the ranges that the kind expects. A selection wholly
/// outside the used area leaves the ranges empty.
void qgraph_build(sheet_id sheet, int graph, packed_range selection, graph_type type);

}  // namespace norvu::inline charts
