/*
 * Sends a handler's answer over the channel that its request holds.
 */
#include "channel/operations/request.h"

#include "channel/connections/send.h"

void con_request::reply(const con_outgoing& answer) const {
  con_send(channel, answer);
}
