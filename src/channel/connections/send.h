#pragma once

#include "channel/wire/outgoing.h"

namespace norvu::inline channel {

/// Sends the message to the channel's host, with its number for the connection in byte 0. A
/// channel without a host gets nothing; the result says whether it was sent.
bool con_send(int channel, const con_outgoing& message);

/// As `con_send`, but a channel without a host shows "Inactive Channel!" on its sheet.
bool con_send_or_warn(int channel, const con_outgoing& message);

}  // namespace norvu::inline channel
