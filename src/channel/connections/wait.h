#pragma once

#include <optional>

#include "channel/wire/con_op.h"
#include "channel/wire/message.h"

namespace norvu::inline channel {

/// Waits for the channel's host to send a message of code `expected`, and serves every other
/// request it sends meanwhile, which may wait in turn. Other hosts and the user wait in the X
/// queue. None when the connection ends first, by the host's leaving or by its ConClose.
std::optional<con_message> con_wait_for(int channel, con_op expected);

/// Whether a wait is under way: the requests served meanwhile belong to the work that waits.
bool con_waiting();

}  // namespace norvu::inline channel
