#pragma once

#include "ui/window/pane.h"

namespace norvu::inline ui {

/// Builds the widgets of a pane whose window and index are set, and connects their input: into the
/// sheet window's form for pane 0, and into an unmanaged dialog for a view window.
void pane_create(pane& view);

/// Gives the headers, title regions and scroll bars the sizes that the pane's record holds.
void pane_size_widgets(pane& view);

/// Sizes the data area of a pane that is not yet on the screen, and with it the window.
void pane_request_data_size(pane& view);

/// The pixels that the widgets leave to the data strip of an axis.
int pane_data_extent(const pane& view, sheet_axis axis);

/// The resource of a widget's height for rows, and of its width for columns.
const char* extent_resource(sheet_axis axis);

}  // namespace norvu::inline ui
