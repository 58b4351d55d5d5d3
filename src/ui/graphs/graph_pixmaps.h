#pragma once

// The pictures of a sheet's graphs 1..100. Each lives while a cell or a viewer shows its graph.

#include "ui/graphs/x_picture.h"
#include "ui/toolkit/callback.h"

namespace norvu::inline ui {

struct sheet_window;

/// The pixels of one unit of a graph's width and height.
device_size graph_character_size(const sheet_window& window);

/// The size in which a graph, which exists, is drawn.
device_size graph_picture_size(const sheet_window& window, int graph);

/// Renders any graph under the hourglass; `finished` runs when the picture is complete. The picture
/// may be resized or released meanwhile, but not destroyed.
void graph_render_into(sheet_window& window, int graph, const x_picture& picture,
                       ui_action finished);

const x_picture& graph_pixmap_get(sheet_window& window, int graph);

/// The picture for a cell that is being painted or printed. It is rendered when there is none of
/// the graph's size. None when there is no such graph.
Pixmap graph_pixmap_update(sheet_window& window, int graph);

/// Renders the graph again and brings its viewers and cells up to date, also in size.
void graph_pixmap_update_cells(sheet_window& window, int graph);

/// Frees the picture unless its graph is still shown.
void graph_pixmap_release_unused(sheet_window& window, int graph);

void graph_pixmap_release_all(sheet_window& window);

}  // namespace norvu::inline ui
