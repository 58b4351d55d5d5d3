#pragma once

// Attributes of ranges. They are kept twice: in every cell, and in lists of ranges that answer
// for the addresses without one.

#include <cstdint>
#include <vector>

#include "engine/base/sheet_id.h"
#include "engine/sheet/attributes.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

struct attr_node {
  packed_range range;
  attr_value value;
  /// The node's place in its list; the lowest wins. It is unique and never changes, and a node
  /// set later has a lower rank than any that the list ever held.
  std::int64_t rank = 0;

  bool operator==(const attr_node&) const = default;
};

/// Gives the range one attribute, rewriting the cells in it and dropping the nodes that it hides.
/// Refuses an invalid range or value.
bool cell_prop_set(sheet_id sheet, packed_range range, attr_kind kind, attr_value value);

/// For file readers: adds a node behind all others and leaves the cells alone.
bool cell_prop_append(sheet_id sheet, packed_range range, attr_kind kind, attr_value value);

/// Empties one list; the cells keep their own attributes.
void cell_prop_clear_list(sheet_id sheet, attr_kind kind);

/// The attributes of the cell there, or else of the lists; 0 where nothing is set.
cell_attrs cell_get_attributes(sheet_id sheet, cell_address at);

/// What the lists alone give the address.
cell_attrs attr_lists_lookup(sheet_id sheet, cell_address at);

/// Replaces each 0 by the sheet's default.
cell_attrs cell_attributes_apply_defaults(sheet_id sheet, cell_attrs attrs);

/// Whether the address, or any address of the range, is protected at `level` or above. The
/// sheet's "Check Protection" switch is not consulted.
bool cell_protection_at(sheet_id sheet, cell_address at,
                        cell_protection level = cell_protection::locked);
bool range_is_protected(sheet_id sheet, packed_range range,
                        cell_protection level = cell_protection::locked);

/// One list, from the node that wins to the one that loses.
std::vector<attr_node> attr_list_nodes(sheet_id sheet, attr_kind kind);

/// Replaces one list by nodes that came from it.
void attr_list_assign(sheet_id sheet, attr_kind kind, const std::vector<attr_node>& nodes);

/// Makes all lists follow an insertion (`amount` > 0) or deletion (< 0) of lines at `first`.
void attr_lists_shift(sheet_id sheet, sheet_axis axis, int first, int amount);

/// Moves the nodes that lie wholly inside `source`.
void attr_lists_move(sheet_id sheet, packed_range source, cell_offset by);

}  // namespace norvu::inline engine
