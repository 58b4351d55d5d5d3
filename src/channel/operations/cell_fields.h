#pragma once

// Fields that the cell requests share.

#include <optional>

#include "channel/wire/message.h"
#include "engine/sheet/address.h"

namespace norvu::inline channel {

/// The cell of a request: row at [4], column at [6]; none off the sheet.
inline std::optional<cell_address> con_read_cell(const con_message& message) {
  const cell_address at{message.i16(4), message.i16(6)};
  if (!at.on_sheet()) return std::nullopt;
  return at;
}

/// The kinds of value that ReturnVal, ReturnEval and EvalExpr answer with at [12].
namespace con_value_kind {
inline constexpr std::uint8_t nothing = 0;
inline constexpr std::uint8_t number = 1;
inline constexpr std::uint8_t text = 2;
inline constexpr std::uint8_t error = 3;
}  // namespace con_value_kind

}  // namespace norvu::inline channel
