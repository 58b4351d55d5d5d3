#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

inline constexpr std::size_t max_range_name_length = 31;

/// A named range. Formulas point at it, so it lives as long as its sheet.
struct name_node {
  std::string name;
  packed_range range;
};

/// Defines or redefines a name, cut to `max_range_name_length`; refuses a bad name or range.
bool range_name_define(sheet_id sheet, std::string_view name, packed_range range);

/// Case matters.
const name_node* range_name_lookup(sheet_id sheet, std::string_view name);

/// Formulas that used the name keep the range that it stood for.
bool range_name_delete(sheet_id sheet, std::string_view name);

/// In the order of their first definition.
const std::vector<const name_node*>& range_names(sheet_id sheet);

/// Moves each corner that lies in `source`, but not beyond the edge of the sheet.
void range_names_move(sheet_id sheet, packed_range source, cell_offset by);

/// That rule, for any range.
packed_range range_move_corners(packed_range range, packed_range source, cell_offset by);

/// An address, a block or a name of the sheet.
std::optional<packed_range> range_parse_or_name(sheet_id sheet, std::string_view text);

bool range_name_valid(std::string_view text);

/// Whether the character may continue a name.
bool range_name_char_ok(char character);

}  // namespace norvu::inline engine
