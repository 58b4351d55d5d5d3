/*
 * Blocks the sheet's work until a host answers, while still serving what that host asks for in the
 * meantime. Packets are read from the transport for one channel and filed in its assembly; a
 * complete message either ends the wait or goes to con_serve_message, whose handler may start a
 * wait of its own.
 */
#include "channel/connections/wait.h"

#include <fmt/core.h>

#include <cstdio>

#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "channel/connections/transport.h"
#include "engine/base/scoped_value.h"

namespace norvu::inline channel {

namespace {

// The depth of nested waits, not a flag, so that an inner wait that ends leaves the outer one
// counted.
int waits = 0;

void trace_line(const std::string& line) {
  if (!con_table().trace) return;
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::optional<con_message> con_wait_for(int channel, con_op expected) {
  if (!con_channel_open(channel)) return std::nullopt;
  channel_rec& record = con_channel(channel);
  const std::uint32_t generation = record.generation;
  const peer_window peer = record.window;
  trace_line(fmt::format("norv: waiting on channel {}\n", channel));
  const scoped_value<int> waiting{waits, waits + 1};

  // A request served here may close the connection, and a new host may take the channel.
  while (record.generation == generation) {
    const std::optional<con_packet> packet = con_wire().wait_packet(channel, peer);
    if (!packet) {
      // If the channel was already closed during the wait, its generation has moved on, and
      // closing again could hit a new host on the same channel.
      if (record.generation == generation) con_close(channel);
      break;
    }
    if (record.incoming.file(*packet) == con_assembly::outcome::overlap) {
      std::fputs("nv_process_packet: message overlap!\n", stderr);
    }
    if (!record.incoming.complete()) continue;

    con_message message = record.incoming.take();
    trace_line(fmt::format("norv: received op={}\n", con_op_name(message.code())));
    if (message.code() == con_code(expected)) return message;
    // The handler may close this very connection, which the loop condition notices before the next
    // packet is awaited.
    con_serve_message(channel, std::move(message));
  }
  return std::nullopt;
}

bool con_waiting() {
  return waits > 0;
}

}  // namespace norvu::inline channel
