#pragma once

// Searches along one row or one column of the evaluated sheet. The first cell that decides a search
// wins, whether or not the line is sorted; an error cell before it raises.

#include <optional>
#include <string_view>

#include "functions/builtins/range_reading.h"

namespace norvu::inline functions {

/// The first cell that equals the number, or the one before the first that exceeds it, or else the
/// last. An empty cell counts as 0, and labels are passed over.
std::optional<cell_address> line_find_number(packed_range line, double wanted);

/// The first label that equals the text under the active collation order.
std::optional<cell_address> line_find_text(packed_range line, std::string_view wanted);

template <class Accept>
std::optional<cell_address> line_find_label(packed_range line, Accept accept) {
  for (const cell_rec& cell : range_values(line)) {
    func_require(!cell.value.is_error(), message::cell_operand_error);
    if (cell.value.has_text() && accept(cell.value.text())) return cell.address();
  }
  return std::nullopt;
}

}  // namespace norvu::inline functions
