/*
 * Turns two requests into watch state: one adds or removes a range watch for the channel, the
 * other edits the channel's own mask of actions. Neither replies, and a switch byte other than 0
 * or 1 changes nothing.
 */
#include "channel/operations/watch_ops.h"

#include "channel/connections/actions.h"
#include "channel/connections/channel_table.h"
#include "channel/connections/watches.h"

namespace norvu::inline channel {

void con_serve_rng_action_notify(con_request& request) {
  const con_message& message = request.message;
  // The range fills bytes 6 to 13, which puts the switch at byte 14.
  const packed_range range = con_read_bare_range(message, 6);
  if (!range.valid()) return;
  const std::uint32_t mask = message.u16(4);
  switch (message.u8(14)) {
    case 1: return range_watch_add(request.sheet, mask, range, request.channel);
    case 0: return range_watch_remove(request.sheet, mask, range, request.channel);
    default: return;
  }
}

void con_serve_action_notify(con_request& request) {
  channel_rec& record = con_channel(request.channel);
  const std::uint32_t events = request.message.u8(4);
  switch (request.message.u8(5)) {
    case 1:
      record.action_mask |= events;
      if (events & con_action::graph_pick) record.watches_picks = true;
      return;
    case 0:
      record.action_mask &= ~events;
      if (events & con_action::graph_pick) {
        record.watches_picks = false;
        // The flag is cleared first, so the recount no longer finds this channel watching.
        con_recount_pick_watch(request.sheet);
      }
      return;
    default: return;
  }
}

}  // namespace norvu::inline channel
