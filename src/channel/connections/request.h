#pragma once

#include <cstdint>
#include <string>

#include "channel/wire/message.h"
#include "channel/wire/outgoing.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline channel {

/// A complete message from a host, as its handler receives it. The message belongs to the
/// handler: a host request served while the handler waits has a message of its own.
struct con_request {
  /// The channel 1..63 it came on (0 for the handshake requests).
  int channel = 0;
  /// The sheet the channel works on.
  sheet_id sheet{1};
  con_message message;

  /// The text that starts at packet `first`; empty when none is there.
  std::string text(int first) const { return con_read_text(message, first).text; }

  /// Sends to the requesting host.
  void reply(const con_outgoing& answer) const;
};

using con_handler = void (*)(con_request&);

}  // namespace norvu::inline channel
