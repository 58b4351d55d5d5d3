/*
 * Hands out one port for the whole program, falling back to a default-constructed one while none
 * is connected.
 */
#include "engine/ports/report_port.h"

#include <utility>

namespace {

report_port* connected = nullptr;

}  // namespace

report_port& report_port_get() {
  static report_port windowless;
  return connected ? *connected : windowless;
}

report_port* report_port_connect(report_port* port) {
  return std::exchange(connected, port);
}
