#pragma once

// The common answers. Each goes to the requesting host.

#include <cstdint>
#include <string_view>

#include "channel/connections/request.h"
#include "engine/sheet/range.h"

namespace norvu::inline channel {

/// ReturnVal with the operation's result byte at [12].
void con_reply_result(const con_request& request, std::uint8_t result);

/// A reply of `code` with the result byte at [12] and a double at [4..11].
void con_reply_number(const con_request& request, con_op code, std::uint8_t result, double value);

/// A reply of `code` with the result byte at [12] and the text in `Str` packets behind it.
void con_reply_text(const con_request& request, con_op code, std::uint8_t result,
                    std::string_view text);

/// RangeAck: the range field at [4..12] and `flag` at [13].
void con_reply_range(const con_request& request, packed_range range, std::uint8_t flag);

}  // namespace norvu::inline channel
