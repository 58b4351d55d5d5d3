#pragma once

#include <optional>

#include "engine/base/scoped_value.h"
#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

class cell_grid;
class graph_slots;

inline constexpr int max_sheets = 100;

/// A new, empty sheet with the built-in settings, under the lowest free id; `sheet_id::none` when
/// all are taken.
sheet_id sheet_create();

/// Frees the sheet and all that it holds. One that is being evaluated lingers, and keeps its id,
/// until that has ended.
void sheet_destroy(sheet_id sheet);

bool sheet_exists(sheet_id sheet);

bool sheet_is_modified(sheet_id sheet);
void sheet_set_modified(sheet_id sheet, bool modified = true);

/// The cells by address: counts per row and column, and change stamps for derived caches.
cell_grid& sheet_grid(sheet_id sheet);

graph_slots& sheet_graphs(sheet_id sheet);

/// The smallest block that holds every cell, blanks and aliases included.
std::optional<packed_range> sheet_get_used_range(sheet_id sheet);

/// The part of `range` inside the used range, with the flags of `range`.
std::optional<packed_range> range_clip_to_used(sheet_id sheet, packed_range range);

/// The bounding block of all ranges that were ever made unprotected.
std::optional<packed_range> sheet_get_unprotected_extent(sheet_id sheet);

}  // namespace norvu::inline engine
