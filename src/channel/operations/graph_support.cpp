/*
 * Turns the numbers in a graph request into pointers and records a change. Handlers call op_graph
 * first, pass a graph that was found to op_dataset, and call op_graph_changed after they have
 * stored something.
 */
#include "channel/operations/graph_support.h"

#include <algorithm>

#include "channel/operations/op_support.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/graph_slots.h"
#include "engine/sheet/sheet.h"
#include "ui/graphs/graph_menu.h"

namespace norvu::inline channel {

graph_def* op_graph(const con_request& request) {
  const int number = request.message.u8(con_at(1, 4));
  // The number is tested first, so graph_lookup is not asked for 0 or for a slot past the last.
  return number >= 1 && number <= graph_slot_count ? graph_lookup(request.sheet, number) : nullptr;
}

graph_dataset* op_dataset(graph_def& graph, const con_request& request) {
  const int number = request.message.u8(con_at(1, 5));
  if (number < 1 || number > graph_dataset_count) return nullptr;
  // Datasets count from 1 on the wire: 20 is element 19.
  return &graph.datasets[static_cast<std::size_t>(number - 1)];
}

void op_graph_changed(const con_request& request) {
  // The sheet is marked with or without a window; the refresh needs one.
  sheet_set_modified(request.sheet);
  // An open Choose Graph list names the sheet's graphs as they are now.
  if (sheet_window* window = op_window(request)) graph_select_refresh(*window);
}

}  // namespace norvu::inline channel
