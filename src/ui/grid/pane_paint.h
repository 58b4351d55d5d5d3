#pragma once

// Painting the regions and headers of a pane. Whatever is asked for, only what is visible is drawn.

#include "ui/toolkit/gc_record.h"
#include "ui/window/pane.h"

namespace norvu::inline ui {

/// Draws the cells of the range, and the cursor again if it is among them.
void pane_paint_range(pane& view, const pane_region& region, packed_range range);

/// The same in all four regions.
void pane_paint_range(pane& view, packed_range range);

/// Draws all of a region, and clears what lies past the end of the sheet.
void pane_repaint_region(pane& view, const pane_region& region);

/// Draws all regions and headers.
void pane_repaint(pane& view);

/// The cells that the region shows.
packed_range region_range(const pane_region& region);

/// Draws the header of one line of the data strip.
void header_draw(pane& view, sheet_axis axis, int index, bool pressed = false);

/// Draws all headers of an axis, those of its titles too.
void headers_draw(pane& view, sheet_axis axis);

/// Draws what lies in a rectangle of one of the pane's drawing areas, be it a region or a header.
void pane_expose(pane& view, Widget area, pixel_rect box);

/// The rectangle that has `along` as its stretch on `axis`, and runs from 0 to `depth` across it.
pixel_rect band_rect(sheet_axis axis, line_slot along, int depth);

}  // namespace norvu::inline ui
