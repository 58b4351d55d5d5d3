#pragma once

// What a pane asks of the input code, which comes after the panes: the pointer's and the keys'
// handlers, which `pane_create` connects. They are defined in `ui/entry/`.

#include "engine/sheet/address.h"

namespace norvu::inline ui {

struct pane;

/// Clicking, dragging, pasting and the pop-up menu; and the keys, which go to `pane_key`.
void data_area_add_handlers(pane& view);

/// Selecting whole lines, and dragging their borders.
void header_add_handlers(pane& view, sheet_axis axis);

}  // namespace norvu::inline ui
