#pragma once

// The selected block of a window. While it is shown the window owns the PRIMARY selection and its
// message line names the block. When PRIMARY cannot be had, the bell rings and nothing is selected.

#include "engine/sheet/range.h"

namespace norvu::inline ui {

struct sheet_window;

/// What commands work on: the shown selection, or else the cell under the cursor.
packed_range sel_target(const sheet_window& window);

/// Hides the selection.
void sel_clear(sheet_window& window);

/// Shows the last selection again, with the cursor on its last corner.
void sel_show(sheet_window& window);

/// Selects the block between two corners.
void sel_set(sheet_window& window, cell_address first, cell_address last);

void sel_collapse_to_cursor(sheet_window& window);
void sel_select_all(sheet_window& window);

/// Selects a whole row or column; a shown selection is extended to it, and the cursor follows.
void sel_select_line(sheet_window& window, sheet_axis axis, int index);

/// Moves a corner of the selection to `at`; without a selection, selects from the cursor to there.
void sel_extend_to(sheet_window& window, cell_address at);

/// The rule of `sel_extend_to`: along each axis the end nearer to `at` moves there. Where that is
/// in doubt, the end that the cursor is on moves.
packed_range range_extend_selection(packed_range range, cell_address cursor, cell_address at);

}  // namespace norvu::inline ui
