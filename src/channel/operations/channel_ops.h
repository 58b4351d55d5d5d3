#pragma once

// Handlers of the requests that concern the connections themselves.

#include "channel/connections/request.h"

namespace norvu::inline channel {

void con_serve_con_close(con_request& request);
void con_serve_con_req(con_request& request);
void con_serve_mgr_con(con_request& request);
void con_serve_acc_con(con_request& request);
void con_serve_user_lock(con_request& request);
void con_serve_inquire_con(con_request& request);
void con_serve_norv_msg(con_request& request);

}  // namespace norvu::inline channel
