/*
 * Keeps the connected graph port; while that is null, callers share one default port that prints
 * nothing.
 */
#include "files/ports/graph_print_port.h"

#include <utility>

namespace {

graph_print_port* connected = nullptr;

}  // namespace

graph_print_port& graph_print_port_get() {
  static graph_print_port unconnected;
  return connected ? *connected : unconnected;
}

graph_print_port* graph_print_port_connect(graph_print_port* port) {
  return std::exchange(connected, port);
}
