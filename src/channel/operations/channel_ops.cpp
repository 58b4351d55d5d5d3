#include "channel/operations/channel_ops.h"

#include "channel/connections/connections.h"
#include "channel/connections/send.h"
#include "channel/connections/transport.h"
#include "channel/operations/replies.h"
#include "ui/grid/view.h"

namespace norvu::inline channel {

namespace {

constexpr std::string_view version_text = "3.1.1h";

/// A window that is connected under one number: a request under another is not its host's, who
/// knows the channel it has.
bool is_peer_under_other_index(peer_window window, std::uint8_t peer_index) {
  for (int channel = 1; channel < con_channel_count; ++channel) {
    const channel_rec& record = con_channel(channel);
    if (record.open() && record.window == window && record.peer_index != peer_index) return true;
  }
  return false;
}

/// ConReq and MgrCon: [4..7] the host's window, [8] its number for the connection, [9..] its
/// name up to a NUL.
void grant(const con_request& request, bool from_host) {
  const peer_window window = request.message.u32(4);
  const std::uint8_t peer_index = request.message.u8(8);
  if (!con_may_be_peer(window)) return;

  const bool refused =
      con_table().mode == con_mode::locked || is_peer_under_other_index(window, peer_index);
  const int channel = refused ? 0 : con_alloc_channel();
  if (channel == 0) {
    con_send_handshake(window, peer_index, con_outgoing{con_op::con_grant});
    return;
  }
  // A window that is gone would never say so, and would hold the channel for ever.
  if (!con_wire().watch_peer(window)) return;

  channel_rec& record = con_channel(channel);
  record.peer_index = peer_index;
  record.window = window;
  record.name = std::string{text_of(request.message.bytes().subspan(9, 11))};
  record.name = record.name.substr(0, std::min(record.name.find('\0'), channel_rec::name_length));
  record.action_mask = 0;
  record.cursor_set = false;
  record.watches_picks = false;
  record.busy = false;

  con_outgoing granted{con_op::con_grant};
  granted.put_u32(4, con_wire().own_window()).put_u8(8, channel).put_text(9, version_text, 7);
  con_send(channel, granted);
  if (from_host) view_message(record.sheet, "Connecting to " + record.name);
  view_add_port(record.sheet, channel, record.name);
}

}  // namespace

void con_serve_con_req(con_request& request) {
  grant(request, true);
}

void con_serve_mgr_con(con_request& request) {
  grant(request, false);
}

void con_serve_acc_con(con_request& request) {
  if (!con_may_be_peer(request.message.u32(4))) return;
  const bool accepted = con_table().mode != con_mode::locked;
  if (accepted) con_accept_connections();
  con_outgoing answer{con_op::return_val};
  answer.put_u8(12, accepted ? 1 : 0);
  con_send_handshake(request.message.u32(4), 0, answer);
}

void con_serve_con_close(con_request& request) {
  con_close(request.channel);
}

void con_serve_user_lock(con_request& request) {
  con_channel(request.channel).busy = request.message.u8(4) != 0;
  con_update_input_block();
}

void con_serve_inquire_con(con_request& request) {
  con_outgoing answer{con_op::inquire_con};
  for (int channel = 1; channel < con_channel_count; ++channel) {
    if (channel > 1) answer.add_packet();
    const channel_rec& record = con_channel(channel);
    const std::size_t at = con_at(channel, 0);
    answer.put_u8(at + 4, record.open() ? 1 : 0).put_text(at + 5, record.name, 11);
  }
  request.reply(answer);
}

void con_serve_norv_msg(con_request& request) {
  const int target = request.message.u8(4);
  if (target < 1 || target >= con_channel_count) return;
  const bool open = con_channel_open(target);
  con_reply_result(request, open ? 1 : 0);
  if (!open) return;
  con_outgoing forwarded{con_op::norv_msg};
  forwarded.put_u8(4, request.channel);
  for (std::size_t i = 5; i < con_packet_size; ++i) forwarded.put_u8(i, request.message.u8(i));
  con_send(target, forwarded);
}

}  // namespace norvu::inline channel
