#pragma once

// Whoever changes cells notes the range and then recalculates. Formulas that refer to a noted
// range become dirty; those further on are found by their generation stamps while each formula
// is computed after its precedents. No dependency graph is stored. Computing one cell, which the
// cell store asks for, is declared in engine/sheet/cell_hooks.h.

#include "engine/base/sheet_id.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/cell_hooks.h"
#include "engine/sheet/range.h"
#include "engine/sheet/recalc_state.h"

namespace norvu::inline engine {

void recalc_note_change(sheet_id sheet, packed_range range);
void recalc_clear_changes(sheet_id sheet);
bool recalc_has_changes(sheet_id sheet);

/// Whether the range meets one that was noted.
bool recalc_range_changed(sheet_id sheet, packed_range range);

/// Recalculates what depends on the noted ranges, or everything when none is noted. In manual
/// mode it only forgets them, and returns false.
bool recalc_sheet(sheet_id sheet);

/// The same, even in manual mode.
void recalc_force(sheet_id sheet);

/// Like `recalc_sheet`, for a caller that has computed the changed cells themselves already.
void recalc_dependents(sheet_id sheet);

recalc_state recalc_get_state(sheet_id sheet);

/// The message line takes one error for each recalculation. This offers it again.
void recalc_rearm_status(sheet_id sheet);

/// Takes that offer; false when it is taken already.
bool recalc_claim_status(sheet_id sheet);

/// Brings the cell up to date when it is a stale formula that shows, so that what is read of its
/// text next is current. Whoever shows a cell, in the window, in a printout or to a host, calls it
/// first, so that showing never computes. A caller that goes on using `cell` holds a
/// `cell_pools_lock`.
void recalc_settle_cell(sheet_id sheet, cell_rec& cell);

/// The same for each formula of the range, and for the owners of the labels that overflow into it.
void recalc_settle_range(sheet_id sheet, packed_range range);

/// The As Needed method's one computation: after a pass has left every formula stale, brings up
/// to date those that the window shows, and leaves their places to be painted.
void recalc_shown(sheet_id sheet);

/// False when the cell has a constraint that gives 0.
bool cell_check_constraint(sheet_id sheet, cell_rec& cell);

/// Checks the cells of those pools that hold no error, and counts the failures.
int recalc_count_violations(sheet_id sheet, pool_mask pools = pool_mask::values);

}  // namespace norvu::inline engine
