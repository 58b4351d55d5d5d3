/*
 * Turns packets from hosts into served messages and takes connections down again. A packet is
 * filed in its channel's assembly; the message it completes is checked against the open channels
 * and goes to con_dispatch. Closing undoes what the host left in the table, the watches, the view
 * and the menus. The connection mode and the input block are kept in the same table.
 */
#include "channel/connections/connections.h"

#include <cstdio>

#include "channel/connections/actions.h"
#include "channel/connections/hooks.h"
#include "channel/connections/send.h"
#include "channel/connections/transport.h"
#include "channel/connections/watches.h"
#include "channel/wire/con_op.h"
#include "functions/external_functions.h"
#include "ui/entry/edit_line.h"
#include "ui/grid/view.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

bool served_on_any_channel(std::uint8_t code) {
  return code == con_code(con_op::con_req) || code == con_code(con_op::mgr_con) ||
         code == con_code(con_op::acc_con);
}

// A close in the middle leaves the mark alone, so one step may pass several free channels: with 1,
// 2 and 5 open, closing 5 lowers it to 2.
void lower_highest_mark() {
  channel_table& table = con_table();
  while (table.highest > 0 && !con_channel(table.highest).open()) --table.highest;
}

void end_pick_of(int channel) {
  channel_table& table = con_table();
  if (table.pending_pick != channel) return;
  // Cleared before the edit is cancelled, so that whatever the cancelling runs finds no host
  // waiting for a pick.
  table.pending_pick = 0;
  sheet_window* window = window_of_sheet(con_channel(channel).sheet);
  if (window && window->interaction.mode == edit_mode::host_pick) edit_cancel(*window);
}

void show_mode(con_mode mode) {
  con_table().mode = mode;
  conmenu_show_mode(mode);
}

}  // namespace

void con_reset(bool trace) {
  con_table() = channel_table{};
  con_table().trace = trace;
}

void nv_process_packet(const con_packet& packet) {
  const int channel = con_receiver_channel(packet[con_byte::receiver]);
  con_assembly& incoming = con_channel(channel).incoming;
  // An overlap is only reported; the packet may still complete a message, which is then served.
  if (incoming.file(packet) == con_assembly::outcome::overlap) {
    std::fputs("nv_process_packet: message overlap!\n", stderr);
  }
  // The message is taken out before it is served, because its handler may wait on this channel and
  // file further packets in the same assembly.
  if (incoming.complete()) con_serve_message(channel, incoming.take());
}

void con_serve_message(int channel, con_message message) {
  if (!served_on_any_channel(message.code()) && !con_channel_open(channel)) return;
  // The request keeps its own copy of the sheet id, which stays the same even if the channel is
  // closed while the handler runs.
  con_request request{channel, con_channel(channel).sheet, std::move(message)};
  con_dispatch(request);
}

void con_close(int channel) {
  channel_rec& record = con_channel(channel);
  // Copied first, as the steps below need the sheet after the record has been freed.
  const sheet_id sheet = record.sheet;
  view_message(sheet, "Closing connection to " + record.name);
  view_remove_port(sheet, channel, record.name);

  record.peer_index = 0;
  // From here on the record is free. The recounts and lower_highest_mark below test open(), so
  // they must come after this.
  record.window = 0;
  record.action_mask = 0;
  record.cursor_set = false;
  // A con_wait_for further up the stack compares this number and ends, even if a new host has
  // taken the channel by then.
  ++record.generation;
  // Drops a half-received message, so that its packets cannot mix with those of the channel's next
  // host.
  record.incoming.clear();
  range_watch_remove_channel(channel);
  con_recount_pick_watch(sheet);
  con_recount_cursor(sheet);
  end_pick_of(channel);

  host_menus_free_channel(channel);
  remote_menus_restore_channel(channel);
  ext_function_unbind_channel(channel);
  record.busy = false;
  lower_highest_mark();
  // Comes last, since this host may have been the one that kept user input blocked.
  con_update_input_block();
}

void con_accept_connections() {
  con_wire().own_connect_selection(true);
  show_mode(con_mode::accepting);
}

void con_refuse_connections() {
  con_wire().own_connect_selection(false);
  show_mode(con_mode::refusing);
}

void con_lock_connections() {
  con_wire().own_connect_selection(false);
  show_mode(con_mode::locked);
}

void con_update_input_block() {
  bool busy = false;
  // Computed afresh from the records, so one host's release does not lift the block while another
  // is still busy.
  for (const channel_rec& record : con_table().channels)
    busy = busy || (record.open() && record.busy);
  con_table().input_blocked = busy;
}

bool con_input_blocked() {
  return con_table().input_blocked;
}

void con_send_handshake(peer_window window, std::uint8_t peer_index, const con_outgoing& message) {
  if (!con_may_be_peer(window)) return;
  // Channel 0 is lent to the window for one message, because con_send takes its target from a
  // record. Clearing the window afterwards makes the record free again.
  channel_rec& handshake = con_channel(0);
  handshake.peer_index = peer_index;
  handshake.window = window;
  con_send(0, message);
  handshake.window = 0;
  handshake.peer_index = 0;
}

}  // namespace norvu::inline channel
