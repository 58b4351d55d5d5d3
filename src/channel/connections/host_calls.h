#pragma once

// The sheet's messages to hosts that do not answer a request.

#include <cstdint>
#include <string_view>

#include "channel/wire/packet.h"
#include "engine/sheet/range.h"
#include "functions/host_call_port.h"

namespace norvu::inline channel {

/// Calls a host's @function and waits for its answer, serving the host's requests meanwhile.
host_answer con_call_ext_function(std::string_view name, ext_function_binding binding,
                                  eval_args args);

/// DialogAck: how the user ended the host's prompt (1 OK, 2 cancelled; 0 when one was pending
/// already), with the tag of the prompt and the text typed.
enum class dialog_answer : std::uint8_t { already_pending = 0, ok = 1, cancelled = 2 };
void con_send_dialog_ack(int channel, dialog_answer answer, std::string_view text,
                         std::uint32_t tag);

/// PushButton: the user chose the host's button or menu item. The user stays locked out until
/// the host sends UserLock 0.
void con_send_push_button(int channel, std::uint32_t tag1, std::uint32_t tag2);

/// RngActionNotify to the channel, then a wait for the host's ClientCallBack.
void con_send_range_action(std::uint32_t events, packed_range range, int channel);

/// A host's out-of-band message: the sheet calls it back with its tag and waits for the answer.
void con_out_of_band(const con_packet& packet);

}  // namespace norvu::inline channel
