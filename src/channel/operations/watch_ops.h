#pragma once

// Handlers of the requests for notices: watched ranges and window actions.

#include "channel/connections/request.h"

namespace norvu::inline channel {

void con_serve_action_notify(con_request& request);
void con_serve_rng_action_notify(con_request& request);

}  // namespace norvu::inline channel
