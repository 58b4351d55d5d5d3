#pragma once

// The sheet window. There is one in a run; New and Open replace the sheet inside it.

#include <array>
#include <string>

#include "engine/base/sheet_id.h"
#include "engine/sheet/range.h"
#include "ui/toolkit/gc_record.h"
#include "ui/toolkit/menu.h"
#include "ui/window/pane.h"
#include "ui/window/window_part.h"

namespace norvu::inline files {
enum class file_type : int;
}  // namespace norvu::inline files

namespace norvu::inline ui {

struct window_widgets {
  Widget shell = nullptr;  ///< the parent of dialogs
  Widget menu_bar = nullptr;
  Widget form = nullptr;
  Widget tool_bar = nullptr;  ///< the row-column "toolBarRC"
  Widget cell_address = nullptr;
  Widget cancel_button = nullptr;
  Widget accept_button = nullptr;
  Widget edit_line = nullptr;
  Widget separator = nullptr;  ///< between the edit line and the main pane
  Widget message_line = nullptr;
  Widget message_dialog = nullptr;
  Widget connection_dialog = nullptr;  ///< "conDialog", the list of connected hosts
};

/// All but `help` are empty in a window without menus.
struct window_menus {
  menu_record file, edit, search, view, format, tools, options, graph, connect, help;
};

/// In pixels.
struct window_metrics {
  // Of the sheet's default font: the width of "0", and ascent plus descent. Column widths and row
  // heights are hundredths of these.
  int char_width = 1;
  int line_height = 1;
  /// From the top of a cell to its first baseline.
  int baseline = 0;
  // The same of the standard font, in which graph sizes are counted.
  int standard_char_width = 1;
  int standard_line_height = 1;
};

/// The graphics contexts of all panes.
struct window_brushes {
  gc_record header;
  gc_record current_header;  ///< the cursor's row and column
  gc_record title_header;
  gc_record cells;
  GC grid = nullptr;
  GC selection = nullptr;
  GC cursor = nullptr;
  GC rubber_band = nullptr;
  GC graph_copy = nullptr;
  GC scroll_copy = nullptr;  ///< the only one that asks for exposures
};

/// What the window is waiting for. Every mode ends in `idle`.
enum class edit_mode {
  idle,
  line_edit,
  typed_entry,
  // The user is picking a destination, or a range for a host.
  copy_formulas,
  copy_values,
  move,
  host_pick,
};

struct window_interaction {
  edit_mode mode = edit_mode::idle;
  /// Moving the cursor extends the selection.
  bool extending = false;
  /// The cell being entered, and the pane in which that began.
  cell_address entry_cell;
  pane* entry_pane = nullptr;
  /// What a pending copy or move takes.
  packed_range source;
  /// Of the last key or pointer event.
  Time event_time = CurrentTime;

  bool idle() const { return mode == edit_mode::idle; }
  bool entering() const { return mode == edit_mode::line_edit || mode == edit_mode::typed_entry; }
};

/// The range stays when it is hidden, for Reselect.
struct window_selection {
  packed_range range;
  bool shown = false;

  bool contains(cell_address at) const { return shown && range.contains(at); }
};

/// What follows the save question, or a successful save.
enum class save_continuation { quit, new_sheet, nothing, open };

struct window_file {
  std::string path;  ///< empty for an untitled sheet
  file_type type{};
  save_continuation continuation = save_continuation::nothing;
};

inline constexpr int max_panes = 10;

struct sheet_window {
  sheet_id sheet = sheet_id::none;
  window_file file;
  window_widgets widgets;
  window_menus menus;
  window_metrics metrics;
  window_brushes brushes;
  window_interaction interaction;
  window_selection selection;

  /// 0 is the main area; the others are view windows, each open or not.
  std::array<pane, max_panes> panes;
  pane* current_pane = &panes[0];

  bool paint_suppressed = false;
  /// A pane is being sized by the program rather than by the user.
  bool laying_out = false;
  /// What the pointer shows when the program is not busy: None, or a host's choice.
  Cursor host_cursor = None;
  /// Of the sheet window and the chart windows.
  Pixmap icon = None;

  window_parts parts;

  bool has_menus() const { return menus.file.pulldown != nullptr; }
  cell_address cursor() const { return current_pane->cursor; }
};

/// Builds and shows the window, on the file at `path` unless that is empty. Called once.
sheet_window& window_create(const std::string& path);

/// Makes an empty record that `window_of_sheet` knows. It lasts until the program ends.
sheet_window& window_register();

/// Null when no window shows the sheet.
sheet_window* window_of_sheet(sheet_id sheet);

/// The window's part of that type; null before its first use.
template <class Part>
Part* window_part_find(const sheet_window& window) {
  return static_cast<Part*>(window.parts.find(typeid(Part)));
}

/// The window's part of that type, made as `Part{window}` on first use.
template <class Part>
Part& window_part_get(sheet_window& window) {
  if (Part* part = window_part_find<Part>(window)) return *part;
  return static_cast<Part&>(window.parts.add(typeid(Part), std::make_unique<Part>(window)));
}

template <class Visitor>
void for_each_pane(sheet_window& window, Visitor visit) {
  for (pane& each : window.panes) {
    if (each.is_open()) visit(each);
  }
}

}  // namespace norvu::inline ui
