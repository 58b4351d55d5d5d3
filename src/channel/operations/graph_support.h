#pragma once

// What the graph requests share. Every one names a graph of the channel's sheet at [4], 1..100.

#include <string>

#include "channel/connections/request.h"

namespace norvu::inline engine {
struct graph_def;
struct graph_dataset;
}  // namespace norvu::inline engine

namespace norvu::inline channel {

/// The graph that the request names; null for any other number.
graph_def* op_graph(const con_request& request);

/// The dataset 1..20 at [5]; null for any other number.
graph_dataset* op_dataset(graph_def& graph, const con_request& request);

/// A graph of the sheet has changed, which is saved with it.
void op_graph_changed(const con_request& request);

}  // namespace norvu::inline channel
