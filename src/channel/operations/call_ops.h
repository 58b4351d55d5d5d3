#pragma once

// Handlers of the requests for the sheet's calls to hosts.

#include "channel/connections/request.h"

namespace norvu::inline channel {

void con_serve_fn_install(con_request& request);

}  // namespace norvu::inline channel
