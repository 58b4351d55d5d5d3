/*
 * Draws a pane's cells, cursor and headers into their drawing areas. Full repaints and exposures
 * take different routes but end in the same two loops, one over cells and one over header labels,
 * which pass over lines that are not visible, so callers may hand in the whole sheet or axis. An
 * exposure first turns its pixel box into line indices by hit-testing the strips. Cells are
 * brought up to date before they are drawn, and the cursor comes after them.
 */
#include "ui/grid/pane_paint.h"

#include <string>

#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "ui/grid/cell_painter.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view_metrics.h"

namespace norvu::inline ui {

// The last line of a strip counts even when only part of it fits in the region.
packed_range region_range(const pane_region& region) {
  return {{region.rows.first, region.columns.first}, {region.rows.last, region.columns.last}, 0};
}

namespace {

/// The stretch of a strip that no line fills because the sheet has ended.
line_slot unused_stretch(const line_strip& strip) {
  // The last slot starts where the lines end: at offset 300 in a strip of 400 pixels it gives
  // {300, 100}.
  const int used = strip.slots.back().offset;
  return {used, strip.extent - used};
}

/// A hidden drawing area keeps one pixel, as no window can have none.
void clear_hidden(Widget area) {
  XClearWindow(XtDisplay(area), XtWindow(area));
}

/// The strip of the axis that `header` labels, which may be hidden.
const line_strip& strip_of_header(const pane_axis& lines, Widget header) {
  // Any header other than the title header is taken for the data header, so pass one of these two.
  return header == lines.title_header ? lines.titles : lines.data;
}

const gc_record& header_brush(const pane& view, sheet_axis axis, Widget header, int index) {
  const sheet_window& window = *view.window;
  // Decided first, so a title header never shows the cursor's line.
  if (header == view.along(axis).title_header) return window.brushes.title_header;
  const bool has_cursor = window.current_pane == &view && view.cursor.along(axis) == index;
  return has_cursor ? window.brushes.current_header : window.brushes.header;
}

void draw_header_lines(pane& view, sheet_axis axis, Widget header, int first, int last,
                       bool pressed = false) {
  const pane_axis& lines = view.along(axis);
  const line_strip& strip = strip_of_header(lines, header);
  const bool is_row = axis == sheet_axis::row;
  for_each_visible_line(strip, first, last, [&](int index) {
    // `header_draw` comes here without a check of its own, and an unrealized header has no window
    // to draw in.
    if (!XtIsRealized(header)) return;
    draw_label_box(header, header_brush(view, axis, header, index),
                   is_row ? std::to_string(index) : col_name(index),
                   band_rect(axis, strip.slot(index), lines.header_depth),
                   is_row ? label_alignment::right : label_alignment::center, pressed);
  });
}

void expose_header(pane& view, sheet_axis axis, Widget header, pixel_rect box) {
  const line_strip& strip = strip_of_header(view.along(axis), header);
  if (!strip.shown()) return;
  const line_slot stretch =
      axis == sheet_axis::row ? line_slot{box.y, box.height} : line_slot{box.x, box.width};
  // The last pixel inside the box is tested, not the one after it: offset 40 and size 20 test 40
  // and 59, as 60 may already belong to the next line.
  draw_header_lines(view, axis, header, strip_hit_test(strip, stretch.offset).index,
                    strip_hit_test(strip, stretch.end() - 1).index);
}

void expose_region(pane& view, const pane_region& region, pixel_rect box) {
  const auto cell_at = [&](int x, int y) {
    return cell_address{strip_hit_test(region.rows, y).index,
                        strip_hit_test(region.columns, x).index};
  };
  pane_paint_range(
      view, region,
      {cell_at(box.x, box.y), cell_at(box.x + box.width - 1, box.y + box.height - 1), 0});
}

/// Brings up to date what the positions of the range show, before any of them is painted.
void settle_shown(sheet_id sheet, const pane_region& region, packed_range range) {
  // Held for the whole walk and released on return, so painting begins without it.
  const cell_pools_lock lock{sheet};
  for_each_visible_line(region.rows, range.first_row(), range.last_row(), [&](int row) {
    for_each_visible_line(region.columns, range.first_col(), range.last_col(), [&](int col) {
      // A position that no record owns has nothing to settle.
      if (cell_rec* owner = cell_lookup_owner(sheet, {row, col})) recalc_settle_cell(sheet, *owner);
    });
  });
}

}  // namespace

// For example, the stretch {40, 20} with depth 60 gives {0, 40, 60, 20} for a row and {40, 0, 20,
// 60} for a column.
pixel_rect band_rect(sheet_axis axis, line_slot along, int depth) {
  return axis == sheet_axis::row ? pixel_rect{0, along.offset, depth, along.size}
                                 : pixel_rect{along.offset, 0, along.size, depth};
}

void pane_paint_range(pane& view, const pane_region& region, packed_range range) {
  settle_shown(view.window->sheet, region, range);
  for_each_visible_line(region.rows, range.first_row(), range.last_row(), [&](int row) {
    for_each_visible_line(region.columns, range.first_col(), range.last_col(), [&](int col) {
      pane_draw_cell(view, region, {row, col});
    });
  });
  // Drawing the cell beneath would cover the cursor, so it comes last, and only in the data area.
  if (region.area == view.data_area && range.contains(view.cursor)) pane_draw_cursor(view);
}

void pane_paint_range(pane& view, packed_range range) {
  for (const pane_region& region : view.regions()) pane_paint_range(view, region, range);
}

void pane_repaint_region(pane& view, const pane_region& region) {
  if (!view.is_open() || !XtIsRealized(region.area)) return;
  if (!region.shown()) return clear_hidden(region.area);
  // Only the unused stretches are cleared, below the rows and right of the columns; the rest is
  // left to `pane_draw_cell`. With rows that end at 300 of 400 pixels and a region 500 wide, this
  // clears {0, 300, 500, 100}.
  clear_rect(region.area,
             band_rect(sheet_axis::row, unused_stretch(region.rows), region.columns.extent));
  clear_rect(region.area,
             band_rect(sheet_axis::column, unused_stretch(region.columns), region.rows.extent));
  pane_paint_range(view, region, whole_sheet);
}

void pane_repaint(pane& view) {
  for (const sheet_axis axis : both_axes) headers_draw(view, axis);
  for (const pane_region& region : view.regions()) pane_repaint_region(view, region);
}

void header_draw(pane& view, sheet_axis axis, int index, bool pressed) {
  draw_header_lines(view, axis, view.along(axis).data_header, index, index, pressed);
}

void headers_draw(pane& view, sheet_axis axis) {
  const pane_axis& lines = view.along(axis);
  if (!view.is_open() || !XtIsRealized(lines.data_header)) return;
  for (Widget header : {lines.title_header, lines.data_header}) {
    draw_header_lines(view, axis, header, axis_min(axis), axis_max(axis));
  }
  if (!lines.titles.shown()) clear_hidden(lines.title_header);
  clear_rect(lines.data_header, band_rect(axis, unused_stretch(lines.data), lines.header_depth));
}

// An area is either a region or a header, so one of the two loops finds it. Scrolling calls this
// too, for the stretches that a pixel copy leaves to be drawn.
void pane_expose(pane& view, Widget area, pixel_rect box) {
  for (const pane_region& region : view.regions()) {
    if (region.area == area && region.shown()) expose_region(view, region, box);
  }
  for (const sheet_axis axis : both_axes) {
    const pane_axis& lines = view.along(axis);
    if (area == lines.title_header || area == lines.data_header) {
      expose_header(view, axis, area, box);
    }
  }
}

}  // namespace norvu::inline ui
