#pragma once

// Cells travel between X clients through the PRIMARY selection: as NV3 records (the target
// NV_CELLS) or as plain text (STRING).

#include <X11/Intrinsic.h>

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct sheet_window;

/// Offers the window's selection to other clients; false when the server refuses.
bool selection_own(sheet_window& window);
void selection_disown(sheet_window& window);

/// Asks for PRIMARY, and pastes it at the cell when it arrives.
void paste_at(sheet_window& window, cell_address at);

/// Registers the actions replace_range(sheet) and paste_range(sheet), which write the address of
/// the selection or of the cursor into a text widget; with Control held, as an absolute one.
void range_actions_register();

/// Makes the middle button replace the text of a dialog's field by that address.
void text_accept_ranges(sheet_window& window, Widget text);

/// Makes it insert the address at the insertion point.
void text_insert_ranges(sheet_window& window, Widget text);

}  // namespace norvu::inline ui
