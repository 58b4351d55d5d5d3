#pragma once

// What the cell store asks of the parts of the engine after it, which define these: computing a
// formula (engine/recalc/) and laying out label overflow (engine/display/overflow.cpp). Their own
// headers include this one.

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/range.h"

namespace norvu::inline engine {

/// Evaluates the cell's formula, if it has one, and stores the value.
void recalc_cell(sheet_id sheet, cell_rec& cell);

/// Brings a stale formula up to date, its precedents first. Evaluation can remove cells, so a
/// caller that goes on using `cell` holds a `cell_pools_lock`.
void recalc_cell_natural(sheet_id sheet, cell_rec& cell);

/// Lays out the overflow of a linked cell without aliases; during a bulk change, only marks it.
void span_layout(sheet_id sheet, cell_rec& cell);

/// Removes the cell's aliases, and marks the cells that may spread into the room.
void span_remove(sheet_id sheet, cell_rec& cell);

/// Removes the overflow that the alias belongs to, and marks its owner.
void span_give_way(sheet_id sheet, const cell_rec& alias);

/// Marks the cell there and the cells that border on its span.
void span_mark_around(sheet_id sheet, cell_address at);

/// Marks the cells of the range, and the owners of the aliases in it.
void span_invalidate_range(sheet_id sheet, packed_range range);

void span_mark_all(sheet_id sheet);

}  // namespace norvu::inline engine
