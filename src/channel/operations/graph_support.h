#pragma once

// What the graph requests share. Every one names a graph of the channel's sheet at [4], 1..100.

#include <string>

#include "channel/operations/request.h"

struct graph_def;
struct graph_dataset;

/// The graph that the request names; null for any other number.
graph_def* op_graph(const con_request& request);

/// The dataset 1..20 at [5]; null for any other number.
graph_dataset* op_dataset(graph_def& graph, const con_request& request);

/// A graph of the sheet has changed, which is saved with it.
void op_graph_changed(const con_request& request);

/// The text after `skip` others from packet `first` on. A host sends every text, an empty one in
/// one packet; one that is not there reads as empty.
std::string op_nth_text(const con_message& message, int first, int skip);
