#pragma once

// Moving the cell cursor and what a pane shows. Neither passes the pane's home cell or the edge of
// the sheet. A motion extends the selection while the window is `extending`, and else hides it.

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct pane;
struct sheet_window;

enum class direction { backward = -1, forward = 1 };

/// Makes the pane the current one and puts its cursor on the shown cell that is nearest to `at`;
/// the address field, the edit line and the tool bar follow. It neither scrolls nor selects.
void pane_set_cursor(pane& view, cell_address at);

/// Makes the pane the current one and gives it the keyboard.
void pane_activate(pane& view);

/// Moves the cursor, scrolling as little as needed.
void pane_goto_cell(pane& view, cell_address at);

/// Makes the cell the first one shown, and puts the cursor on it.
void pane_scroll_to(pane& view, cell_address at);

/// Makes the cell the first one shown; the cursor keeps its place on the screen.
void pane_scroll_keep_cursor(pane& view, cell_address at);

void pane_home(pane& view);

/// One cell up, down, left or right.
void cursor_step(pane& view, sheet_axis axis, direction way);

void page_step(pane& view, sheet_axis axis, direction way);

/// To the end of the block of filled cells that the cursor is in, or to the start of the next.
void jump_to_block_edge(pane& view, sheet_axis axis, direction way);

/// To the next cell in reading order; under protection, to the next that can be changed.
void tab_move(sheet_window& window, direction way);

}  // namespace norvu::inline ui
