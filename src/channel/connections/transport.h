#pragma once

#include <optional>

#include "channel/connections/channel_table.h"
#include "channel/wire/packet.h"
#include "engine/base/port.h"

namespace norvu::inline channel {

/// What the channel needs of the X display; x11/ connects the real one, tests a recording one.
/// Without a display nothing is sent and no host exists.
class con_transport : public port<con_transport> {
 public:
  /// The window hosts send to.
  virtual peer_window own_window() { return 0; }

  virtual void send(peer_window /*to*/, const con_packet&) {}

  /// Starts watching for the window's destruction; false when there is no such window.
  virtual bool watch_peer(peer_window) { return false; }

  /// One of this program's own windows, the channel's included.
  virtual bool is_own_window(peer_window) { return false; }

  /// Takes the connect selection, or gives it up.
  virtual void own_connect_selection(bool /*own*/) {}

  /// Blocks until a packet for `channel` comes, leaving every other event queued in order; none
  /// when `peer` is destroyed first. A destruction is also passed on to the toolkit.
  virtual std::optional<con_packet> wait_packet(int /*channel*/, peer_window /*peer*/) {
    return std::nullopt;
  }

  /// Waits until the server has dealt with everything sent so far.
  virtual void sync() {}
};

inline con_transport& con_wire() {
  return con_transport::get();
}

/// Whether a host may give the window as its own. Packets sent to one of the program's windows
/// would come back to the program itself, which could answer its own answers for ever.
inline bool con_may_be_peer(peer_window window) {
  return con_can_be_peer(window) && !con_wire().is_own_window(window);
}

}  // namespace norvu::inline channel
