/*
 * Defines both members where graph_def is complete, as deleting its records requires.
 */
#include "engine/sheet/graph_slots.h"

#include "engine/graphs/graph_def.h"

namespace norvu::inline engine {

graph_slots::graph_slots() = default;
graph_slots::~graph_slots() = default;

}  // namespace norvu::inline engine
