/*
 * Sends hosts the messages that the sheet starts by itself, such as @function calls, prompt
 * answers, button presses and range notices. An @function call is packed as a head packet followed
 * by its arguments, then con_wait_for serves the host until its ArgV comes, which is turned back
 * into a value or an error text. Range notices and out-of-band calls wait in the same way for a
 * ClientCallBack, while prompt answers and button presses return at once.
 */
#include "channel/connections/host_calls.h"

#include <fmt/core.h>

#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "channel/connections/send.h"
#include "channel/connections/wait.h"
#include "engine/base/message.h"
#include "engine/formula/evaluator.h"
#include "engine/recalc/recalc.h"
#include "ui/grid/view.h"

namespace norvu::inline channel {

namespace {

namespace arg_kind {
constexpr std::uint8_t error = 0;
constexpr std::uint8_t cell = 1;
constexpr std::uint8_t range = 2;
constexpr std::uint8_t number = 3;
constexpr std::uint8_t string = 4;
}  // namespace arg_kind

// The bytes of an ExtFunction call and of an ArgV packet.
constexpr std::size_t kind_byte = 13;
// Longer error texts from a host are cut to this many characters.
constexpr std::size_t max_error_text = 511;

/// Hosts get no form for these; they read as NA.
constexpr std::string_view na_text = "NA";

/// The text a value travels with, if it travels with one.
std::optional<std::string> text_of_arg(const eval_value& arg) {
  // Numbers, cells and ranges fit in the argument's own packet and so give no text.
  switch (arg.type()) {
    case eval_type::string: return arg.text();
    case eval_type::error: return std::string{message_text(arg.error().code)};
    case eval_type::unevaluated:
    case eval_type::na: return std::string{na_text};
    default: return std::nullopt;
  }
}

// Must count just what con_call_ext_function builds: the head, one packet for each argument and
// the packets of its text. Two numbers make 1 + 2 = 3; a string in place of one of them adds
// con_text_packets of its length.
int packets_needed(eval_args args) {
  int count = 1 + static_cast<int>(args.size());
  for (const eval_value& arg : args) {
    if (const auto text = text_of_arg(arg)) count += con_text_packets(text->size());
  }
  return count;
}

/// The flags byte of an ExtFunction call.
namespace call_flag {
constexpr std::uint8_t recalculating = 1;
constexpr std::uint8_t forced = 2;
constexpr std::uint8_t no_changes_left = 4;
/// After the first pass, or for a host's EvaluateCell.
constexpr std::uint8_t later_or_for_host = 0x40;
}  // namespace call_flag

std::uint8_t call_flags(sheet_id sheet) {
  using namespace call_flag;
  const recalc_state state = recalc_get_state(sheet);
  std::uint8_t flags = (state.running ? recalculating : 0) | (state.forced ? forced : 0) |
                       (state.later_pass ? later_or_for_host : 0);
  // Tested before the bit for a host's evaluation is added, so that an EvaluateCell outside any
  // recalculation does not report that no changes are left. A running later pass without changes
  // gives 1 + 0x40 + 4 = 0x45.
  if (flags != 0 && !recalc_has_changes(sheet)) flags |= no_changes_left;
  if (con_host_evaluation()) flags |= later_or_for_host;
  return flags;
}

void add_arg(con_outgoing& call, const eval_value& arg) {
  call.add_packet(con_kind_arg);
  // The packet just added is the last, so the packet count is its number. The offset is taken now
  // because add_text appends more packets.
  const std::size_t at = con_at(call.size(), 0);
  switch (arg.type()) {
    case eval_type::number:
      call.put_u8(at + kind_byte, arg_kind::number).put_double(at + 4, arg.number());
      return;
    case eval_type::cell:
      // A cell travels as a range with the same address at both corners, and keeps the flags of
      // the reference.
      call.put_u8(at + kind_byte, arg_kind::cell)
          .put_range(at + 4, range_make(arg.address(), arg.address(), arg.range().flags()));
      return;
    case eval_type::range:
      call.put_u8(at + kind_byte, arg_kind::range).put_range(at + 4, arg.range());
      return;
    case eval_type::string: call.put_u8(at + kind_byte, arg_kind::string); break;
    // Errors, NA and unevaluated values share this kind and are told apart by their text alone.
    default: call.put_u8(at + kind_byte, arg_kind::error); break;
  }
  // Only types for which text_of_arg gives a text may get here. A type that gives none must be
  // packed and returned in the switch above.
  call.add_text(*text_of_arg(arg));
}

host_answer answer_of(const con_message& answer) {
  // The text starts at the second packet; the kind, and a number or range, are in the first.
  const std::string text = con_read_text(answer, 2).text;
  switch (answer.u8(kind_byte)) {
    case arg_kind::error: return {std::nullopt, text.substr(0, max_error_text)};
    case arg_kind::number: return {eval_value{answer.f64(4)}, {}};
    case arg_kind::string: return {eval_value{text}, {}};
    case arg_kind::cell:
    case arg_kind::range: {
      const packed_range range = con_read_range(answer, 4);
      // A range that is not valid ends like an unknown kind, with the general remote function
      // error.
      if (!range.valid()) break;
      if (answer.u8(kind_byte) == arg_kind::cell) return {eval_value::of_cell(range), {}};
      return {eval_value::of_range(range), {}};
    }
    default: break;
  }
  return {std::nullopt, std::string{message_text(message::remote_function_error)}};
}

}  // namespace

host_answer con_call_ext_function(std::string_view name, ext_function_binding binding,
                                  eval_args args) {
  // Built before the call goes out, so that it does not depend on what the name's view refers to
  // after the wait.
  const std::string lost = fmt::format("{} -- remote connection lost", name);
  const int channel = binding.channel;
  if (!con_channel_open(channel)) {
    view_message(eval_get_sheet(), "Inactive Channel!");
    return {std::nullopt, lost};
  }
  const int packets = packets_needed(args);
  // Checked before anything is built or sent, so a call that is too long fails without the host
  // hearing of it.
  if (packets > con_max_packets) {
    return {std::nullopt, std::string{message_text(message::remote_function_error)}};
  }

  const cell_address at = eval_get_current_cell();
  con_outgoing call{con_op::ext_function};
  // The head's fields follow one another: handler in bytes 4 to 7, row in 8 and 9, column in 10
  // and 11, then flags, argument count and the host's word. Byte 13 holds the count here but the
  // kind in argument packets.
  call.put_u32(4, binding.handler)
      .put_u16(8, static_cast<std::uint16_t>(at.row))
      .put_u16(10, static_cast<std::uint16_t>(at.col))
      .put_u8(12, call_flags(eval_get_sheet()))
      .put_u8(13, args.size())
      .put_u32(14, binding.host_word);
  for (const eval_value& arg : args) add_arg(call, arg);

  con_send(channel, call);
  const std::optional<con_message> answer = con_wait_for(channel, con_op::arg_v);
  // No answer means that the connection ended during the wait, possibly through a ConClose served
  // in it.
  if (!answer) return {std::nullopt, lost};
  return answer_of(*answer);
}

void con_send_dialog_ack(int channel, dialog_answer answer, std::string_view text,
                         std::uint32_t tag) {
  con_outgoing ack{con_op::dialog_ack};
  ack.put_u8(4, static_cast<std::uint8_t>(answer)).put_u32(5, tag);
  // When a prompt was pending already, nothing has been typed for this request, so no text is
  // added.
  if (answer != dialog_answer::already_pending) ack.add_text(text);
  con_send_or_warn(channel, ack);
}

void con_send_push_button(int channel, std::uint32_t tag1, std::uint32_t tag2) {
  // The lock is set only after a successful send; without a host, nobody would send the UserLock
  // that lifts it.
  if (!con_send_or_warn(channel,
                        con_outgoing{con_op::push_button}.put_u32(4, tag1).put_u32(8, tag2))) {
    return;
  }
  con_channel(channel).busy = true;
  con_update_input_block();
}

void con_send_range_action(std::uint32_t events, packed_range range, int channel) {
  con_outgoing notice{con_op::rng_action_notify};
  notice.put_u16(4, events).put_range(6, range, false);
  if (!con_send(channel, notice)) return;
  // The answer's content is not used. The wait keeps the sheet from going on until the host has
  // reacted or left, and other requests served in it may change the watches.
  con_wait_for(channel, con_op::client_call_back);
}

void con_out_of_band(const con_packet& packet) {
  const int channel = packet[con_byte::receiver];
  // The byte comes straight from the packet, so it is checked before it is used as a channel.
  if (!con_channel_open(channel)) return;
  con_outgoing call_back{con_op::client_call_back};
  // Returns the eight bytes 4 to 11 unchanged, by which the host knows its own message again.
  for (std::size_t i = 4; i < 12; ++i) call_back.put_u8(i, packet[i]);
  if (con_send(channel, call_back)) con_wait_for(channel, con_op::client_call_back);
}

}  // namespace norvu::inline channel
