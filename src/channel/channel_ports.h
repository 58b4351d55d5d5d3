#pragma once

namespace norvu::inline channel {

/// Connects the host channel to the window, the engine and the external functions.
void channel_connect_ports();

}  // namespace norvu::inline channel
