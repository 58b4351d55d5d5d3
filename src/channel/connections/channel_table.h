#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "channel/wire/assembly.h"
#include "channel/wire/packet.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline channel {

/// An X window id as hosts send it: 32 bits on the wire.
using peer_window = std::uint32_t;

/// Whether the id can be a host's window: X reads 0 and 1 as whatever window has the pointer or
/// the focus, which is no one's address.
constexpr bool con_can_be_peer(peer_window window) {
  return window > 1;
}

/// One connection. A record whose peer window is 0 is free.
struct channel_rec {
  static constexpr std::size_t name_length = 10;

  /// The host's own number for this connection; byte 0 of every packet sent to it.
  std::uint8_t peer_index = 0;
  /// At most `name_length` characters. It stays after a close, for InquireCon.
  std::string name;
  peer_window window = 0;
  con_assembly incoming;
  /// `con_action_event` bits that the host asked for.
  std::uint32_t action_mask = 0;
  /// This host has set the sheet's cursor.
  bool cursor_set = false;
  /// Graph picks that this host asked for; they count once however often it asks.
  bool watches_picks = false;
  /// User input stays blocked while a host holds its channel busy.
  bool busy = false;
  sheet_id sheet{1};
  /// Raised by every close, so that a wait knows its connection has ended.
  std::uint32_t generation = 0;

  bool open() const { return window != 0; }
};

/// How connection requests are met.
enum class con_mode { refusing = 0, accepting = 1, locked = 2 };

struct channel_table {
  std::array<channel_rec, con_channel_count> channels;
  con_mode mode = con_mode::refusing;
  /// The highest channel that may be open.
  int highest = 0;
  /// NORV_TRACE: a line on standard output for every message.
  bool trace = false;
  /// The channel whose GetRange waits for the user's pick; 0 for none.
  int pending_pick = 0;
  /// Key and pointer events are dropped.
  bool input_blocked = false;
};

/// The one table of the process.
channel_table& con_table();

inline channel_rec& con_channel(int channel) {
  return con_table().channels.at(static_cast<std::size_t>(channel));
}

/// An open host channel 1..63.
bool con_channel_open(int channel);

/// The lowest free channel 1..63, or 0 when all are taken; raises the highest mark.
int con_alloc_channel();

}  // namespace norvu::inline channel
