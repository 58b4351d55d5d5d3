#pragma once

// A pane is one view of the sheet: the main area or a view window. Along each axis it has a strip
// of locked titles, which may be hidden, and a strip that scrolls. Two strips cross in a region.
//
//            | title columns | data columns
//   ---------+---------------+--------------
//   title    | corner        | title rows
//   data     | title columns | data area

#include <X11/Intrinsic.h>

#include <array>
#include <optional>

#include "engine/sheet/range.h"
#include "ui/toolkit/menu.h"
#include "ui/window/line_strip.h"

namespace norvu::inline ui {

struct sheet_window;

/// A border that the user is dragging in a header.
struct border_drag {
  bool active = false;
  int index = 0;
  /// From the pointer to the border when the drag began.
  int grab_offset = 0;
  /// Where the rubber band is drawn.
  int band = 0;
};

/// The rows, or the columns, of a pane.
struct pane_axis {
  explicit pane_axis(sheet_axis axis) : titles{axis}, data{axis}, home{axis_min(axis)} {}

  line_strip titles;
  line_strip data;
  /// The first line that the data strip and the cursor can reach.
  int home;
  /// The width of the row headers, or the height of the column headers.
  int header_depth = 0;

  Widget title_header = nullptr;
  Widget data_header = nullptr;
  /// Where this axis's titles cross the other's data.
  Widget title_area = nullptr;
  Widget scroll_bar = nullptr;
  border_drag drag;
};

/// A drawing area and the lines that it shows.
struct pane_region {
  Widget area;
  const line_strip& rows;
  const line_strip& columns;

  bool shown() const { return rows.shown() && columns.shown(); }
  bool contains(cell_address at) const { return rows.contains(at.row) && columns.contains(at.col); }
};

/// The record of a view window outlives its widgets, so a reference to a pane never dangles: a
/// closed pane shows no lines.
struct pane {
  sheet_window* window = nullptr;
  int index = 0;
  cell_address cursor;
  pane_axis rows{sheet_axis::row};
  pane_axis columns{sheet_axis::column};

  /// The size of the data area that the window was last fitted to.
  struct data_size {
    int height = 0;
    int width = 0;
  };
  std::optional<data_size> fitted;

  Widget shell = nullptr;
  Widget form = nullptr;
  Widget select_all = nullptr;
  Widget corner_area = nullptr;
  Widget data_area = nullptr;
  menu_record popup;

  bool is_open() const { return form != nullptr; }
  bool titles_locked() const { return rows.titles.shown() || columns.titles.shown(); }

  pane_axis& along(sheet_axis axis) { return axis == sheet_axis::row ? rows : columns; }
  const pane_axis& along(sheet_axis axis) const { return axis == sheet_axis::row ? rows : columns; }

  cell_address home() const { return {rows.home, columns.home}; }
  cell_address first_shown() const { return {rows.data.first, columns.data.first}; }
  /// What the data area shows, wholly or in part.
  packed_range visible() const { return {first_shown(), {rows.data.last, columns.data.last}, 0}; }

  pane_region data_region() const { return {data_area, rows.data, columns.data}; }

  /// The title rows over the data columns, or the title columns beside the data rows.
  pane_region title_region(sheet_axis axis) const {
    return axis == sheet_axis::row ? pane_region{rows.title_area, rows.titles, columns.data}
                                   : pane_region{columns.title_area, rows.data, columns.titles};
  }

  std::array<pane_region, 4> regions() const {
    return {data_region(), pane_region{corner_area, rows.titles, columns.titles},
            title_region(sheet_axis::column), title_region(sheet_axis::row)};
  }
};

inline constexpr sheet_axis both_axes[] = {sheet_axis::row, sheet_axis::column};

}  // namespace norvu::inline ui
