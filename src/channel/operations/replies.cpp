/*
 * Builds each common answer as a temporary con_outgoing, filled by chained calls, and passes it to
 * con_request::reply.
 */
#include "channel/operations/replies.h"

namespace norvu::inline channel {

namespace {

// A double put at 4 fills bytes 4 to 11, so the result fits right behind it in con_reply_number.
constexpr std::size_t result_byte = 12;

}  // namespace

void con_reply_result(const con_request& request, std::uint8_t result) {
  request.reply(con_outgoing{con_op::return_val}.put_u8(result_byte, result));
}

void con_reply_number(const con_request& request, con_op code, std::uint8_t result, double value) {
  request.reply(con_outgoing{code}.put_double(4, value).put_u8(result_byte, result));
}

void con_reply_text(const con_request& request, con_op code, std::uint8_t result,
                    std::string_view text) {
  request.reply(con_outgoing{code}.put_u8(result_byte, result).add_text(text));
}

void con_reply_range(const con_request& request, packed_range range, std::uint8_t flag) {
  request.reply(con_outgoing{con_op::range_ack}.put_range(4, range).put_u8(13, flag));
}

}  // namespace norvu::inline channel
