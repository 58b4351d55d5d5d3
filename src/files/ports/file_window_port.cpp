/*
 * Keeps the connected window port; while that is null, callers share one default port that has no
 * windows.
 */
#include "files/ports/file_window_port.h"

#include <utility>

namespace {

file_window_port* connected = nullptr;

}  // namespace

file_window_port& file_window_port_get() {
  static file_window_port unconnected;
  return connected ? *connected : unconnected;
}

file_window_port* file_window_port_connect(file_window_port* port) {
  return std::exchange(connected, port);
}
