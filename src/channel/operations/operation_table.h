#pragma once

#include <cstdint>
#include <string_view>

#include "channel/connections/request.h"
#include "channel/wire/con_op.h"

namespace norvu::inline channel {

/// One row of the operation table. Codes that only the sheet sends, the packet kinds and the
/// unused code have no handler: such a message goes through the common steps of a dispatch and
/// changes nothing.
struct con_operation {
  con_op code;
  std::string_view name;
  con_handler handler = nullptr;
};

/// The row of a code; a code above 127 gets the row of the unused code 112.
const con_operation& con_operation_of(std::uint8_t code);

}  // namespace norvu::inline channel
