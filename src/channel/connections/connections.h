#pragma once

#include "channel/connections/channel_table.h"
#include "channel/wire/message.h"
#include "channel/wire/outgoing.h"

namespace norvu::inline channel {

/// Empties the table. With `trace`, every message sent, served or awaited is written to standard
/// output.
void con_reset(bool trace);

/// Files a packet that came from the X queue, and serves the message that it completes.
void nv_process_packet(const con_packet& packet);

/// Serves a complete message of the channel. Only a connection request is served on channel 0
/// or on a channel that is not open; every other message there is dropped.
void con_serve_message(int channel, con_message message);

/// Ends the connection: its list entry, watches, pick, menus, buttons, @functions and lock go,
/// and every wait on the channel ends as lost.
void con_close(int channel);

void con_accept_connections();
void con_refuse_connections();
void con_lock_connections();

/// User input is dropped while a host holds its channel busy.
void con_update_input_block();
bool con_input_blocked();

/// Sends on the handshake channel, to a window that has no connection.
void con_send_handshake(peer_window window, std::uint8_t peer_index, const con_outgoing& message);

}  // namespace norvu::inline channel
