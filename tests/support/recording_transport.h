#pragma once

// The channel without a display: packets sent are recorded, and packets that a host would send
// are queued by the test and taken by the program's waits.

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "channel/connections/transport.h"

namespace norvu::test {

class recording_transport final : public con_transport {
 public:
  static constexpr peer_window sheet_window = 0x5eed;

  struct sent_packet {
    peer_window to;
    con_packet packet;
  };

  recording_transport() { connect(); }

  /// Another window of the program, such as its shell.
  static constexpr peer_window shell_window = 0x5eee;

  peer_window own_window() override { return sheet_window; }
  void send(peer_window to, const con_packet& packet) override {
    sent.push_back({to, packet});
    // The server hands a packet for the sheet's window to the sheet.
    if (echoes && to == sheet_window) incoming.push_back(packet);
  }
  bool watch_peer(peer_window window) override { return window > 1 && !gone.contains(window); }
  bool is_own_window(peer_window window) override {
    return window == sheet_window || window == shell_window;
  }
  void own_connect_selection(bool own) override { owns_selection = own; }

  /// The first queued packet for the channel; none when there is none, as if its host had gone.
  std::optional<con_packet> wait_packet(int channel, peer_window) override {
    const auto found = std::ranges::find_if(
        incoming, [&](const con_packet& packet) { return (packet[0] & 0x3f) == channel; });
    if (found == incoming.end()) return std::nullopt;
    const con_packet packet = *found;
    incoming.erase(found);
    return packet;
  }

  std::vector<sent_packet> sent;
  std::deque<con_packet> incoming;
  std::set<peer_window> gone;
  bool owns_selection = false;
  /// Packets sent to the sheet's own window come back in `incoming`.
  bool echoes = false;
};

}  // namespace norvu::test
