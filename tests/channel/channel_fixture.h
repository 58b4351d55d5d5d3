#pragma once

// The channel over a recording transport, with a host granted channel 1 on the fixture's sheet.

#include "channel/channel_ports.h"
#include "channel/connections/connections.h"
#include "channel/wire/outgoing.h"
#include "support/recording_transport.h"
#include "support/sheet_fixture.h"

namespace norvu::test {

constexpr peer_window host_window = 0x4000;

class channel_fixture : public sheet_fixture {
 protected:
  channel_fixture() {
    channel_connect_ports();
    con_reset(false);
    con_outgoing request{con_op::con_req};
    request.put_u32(4, host_window).put_u8(8, 3).put_text(9, "unit", 4);
    file(request, 0);
    con_channel(1).sheet = sheet;
    wire.sent.clear();
  }
  ~channel_fixture() override {
    for (int channel = 1; channel < con_channel_count; ++channel) {
      if (con_channel(channel).open()) con_close(channel);
    }
  }

  static std::vector<con_packet> packets_of(const con_outgoing& message, int channel) {
    std::vector<con_packet> packets = message.packets();
    for (con_packet& packet : packets)
      packet[con_byte::receiver] = static_cast<std::uint8_t>(channel);
    return packets;
  }
  /// Serves the message now, as the main loop does.
  static void file(const con_outgoing& message, int channel = 1) {
    for (const con_packet& packet : packets_of(message, channel)) nv_process_packet(packet);
  }
  /// Leaves it for the next wait.
  void queue(const con_outgoing& message, int channel = 1) {
    for (const con_packet& packet : packets_of(message, channel)) wire.incoming.push_back(packet);
  }
  /// The codes of the messages sent since the last look.
  std::vector<int> sent_codes() {
    std::vector<int> codes;
    for (const auto& sent : wire.sent) {
      if (sent.packet[con_byte::number] == 1) codes.push_back(sent.packet[con_byte::code]);
    }
    return codes;
  }

  static con_outgoing get_val(int row, int col) {
    return std::move(con_outgoing{con_op::get_val}.put_u16(4, row).put_u16(6, col));
  }

  recording_transport wire;
};

}  // namespace norvu::test
