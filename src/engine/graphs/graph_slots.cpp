#include "engine/graphs/graph_slots.h"

#include "engine/graphs/graph_def.h"

graph_slots::graph_slots() = default;
graph_slots::~graph_slots() = default;
