/*
 * Holds the process's connection records and hands out free places among them. A channel counts as
 * free until its record gets a window.
 */
#include "channel/connections/channel_table.h"

namespace norvu::inline channel {

channel_table& con_table() {
  static channel_table table;
  return table;
}

bool con_channel_open(int channel) {
  return channel >= 1 && channel < con_channel_count && con_channel(channel).open();
}

int con_alloc_channel() {
  channel_table& table = con_table();
  // Channel 0 is left to the handshake. Nothing is reserved here: until the caller sets the
  // window, a second call returns the same channel.
  for (int channel = 1; channel < con_channel_count; ++channel) {
    if (table.channels[static_cast<std::size_t>(channel)].open()) continue;
    if (channel > table.highest) table.highest = channel;
    return channel;
  }
  return 0;
}

}  // namespace norvu::inline channel
