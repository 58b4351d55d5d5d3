#pragma once

// The aliases of one owner: where they can go, and putting them there. Nothing here paints, marks
// cells for layout, or marks the sheet modified.

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

/// Whether the cell shows a label, an error text or a graph.
bool cell_may_overflow(const cell_rec& cell);

/// The block that content of that extent covers from `owner`, which has no aliases. It ends at
/// page breaks and before any cell but a blank. Columns go first; rows must be free in all of them.
packed_range span_fit(sheet_id sheet, cell_address owner, overflow_extent extent);

/// Fills the rest of a block that `span_fit` found with aliases of the owner.
void span_cover(sheet_id sheet, cell_rec& owner, packed_range span);

/// Removes the owner's aliases, and returns the span that it had.
packed_range span_uncover(sheet_id sheet, cell_rec& owner);

}  // namespace norvu::inline engine
