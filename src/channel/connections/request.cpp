/*
 * Answers a request on its own channel; if that has closed, nothing is sent.
 */
#include "channel/connections/request.h"

#include "channel/connections/send.h"

namespace norvu::inline channel {

void con_request::reply(const con_outgoing& answer) const {
  con_send(channel, answer);
}

}  // namespace norvu::inline channel
