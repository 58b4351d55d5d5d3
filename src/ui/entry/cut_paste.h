#pragma once

// Pasting cells that other X clients offer (see `ui/grid/selection_offer.h`), and writing the
// selection's address into text fields.

#include <X11/Intrinsic.h>

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct sheet_window;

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
