/*
 * Tells connected hosts of events in a sheet's window and keeps track of who wants graph picks.
 * The events are bits that are tested against the mask in each channel record, so one message is
 * built and then sent to the matching channels.
 */
#include "channel/connections/actions.h"

#include "channel/connections/channel_table.h"
#include "channel/connections/send.h"
#include "ui/grid/view.h"

namespace norvu::inline channel {

bool con_action_watched(std::uint32_t event) {
  const channel_table& table = con_table();
  for (int channel = 1; channel <= table.highest; ++channel) {
    const channel_rec& record = con_channel(channel);
    if (record.open() && (record.action_mask & event)) return true;
  }
  return false;
}

void con_action_notify(sheet_id sheet, std::uint32_t event, std::span<const std::uint8_t> data) {
  con_outgoing notice{con_op::action_notify};
  notice.put_u8(4, event);
  if (!data.empty()) {
    // An event without data stays a single packet. Data goes into a second one, and bytes beyond
    // con_payload_size are dropped.
    notice.add_packet();
    for (std::size_t i = 0; i < data.size() && i < con_payload_size; ++i) {
      notice.put_u8(con_at(2, 4 + i), data[i]);
    }
  }
  for (int channel = 1; channel <= con_table().highest; ++channel) {
    const channel_rec& record = con_channel(channel);
    if (record.open() && record.sheet == sheet && (record.action_mask & event)) {
      con_send(channel, notice);
    }
  }
}

int con_pick_watch_count() {
  int count = 0;
  for (const channel_rec& record : con_table().channels)
    count += record.open() && record.watches_picks;
  return count;
}

void con_recount_pick_watch(sheet_id sheet) {
  // A closing channel must have its window cleared before this count, or it would still be
  // counted.
  if (con_pick_watch_count() == 0) view_reset_graph_cursors(sheet);
}

}  // namespace norvu::inline channel
