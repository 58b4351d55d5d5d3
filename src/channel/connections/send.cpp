/*
 * Carries finished messages to a channel's host, packet by packet through the transport. The
 * variant that warns is for callers whose user should see that the host is gone.
 */
#include "channel/connections/send.h"

#include <fmt/core.h>

#include <cstdio>

#include "channel/connections/hooks.h"
#include "channel/connections/transport.h"
#include "ui/grid/view.h"

namespace norvu::inline channel {

bool con_send(int channel, const con_outgoing& message) {
  const channel_rec& record = con_channel(channel);
  if (!record.open()) return false;
  if (con_table().trace) {
    fmt::print("norv: sending op={} on channel {}\n", con_op_name(con_code(message.code())),
               channel);
    std::fflush(stdout);
  }
  // Each packet is copied before the host's number is written in, so the same message can go to
  // several channels.
  for (con_packet packet : message.packets()) {
    packet[con_byte::receiver] = record.peer_index;
    con_wire().send(record.window, packet);
  }
  return true;
}

bool con_send_or_warn(int channel, const con_outgoing& message) {
  if (con_send(channel, message)) return true;
  view_message(con_channel(channel).sheet, "Inactive Channel!");
  return false;
}

}  // namespace norvu::inline channel
