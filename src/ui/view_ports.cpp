/*
 * Routes calls from the engine and the file layer, which name a sheet by its id, to the window
 * that shows the sheet. Three port classes override the virtual functions of their bases: one for
 * the view, one for panes and other window state that files touch, one for reports. They hold no
 * data of their own; a call typically passes the id on to a view function or looks up the window
 * with `window_of_sheet`, which may yield null. The overrides take effect once
 * `view_connect_ports` has run.
 */
#include "ui/view_ports.h"

#include <utility>

#include "engine/base/report.h"
#include "engine/base/report_port.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/view_port.h"
#include "engine/sheet/watch_port.h"
#include "files/native/nv3.h"
#include "files/ports/file_window_port.h"
#include "ui/grid/pane_layout.h"
#include "ui/grid/view.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view_metrics.h"
#include "ui/window/window_controls.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

// Calls the given `window_part` member through the window's parts. A sheet without a window is
// passed over silently.
void notify_parts(sheet_id sheet, void (window_part::*notice)()) {
  if (sheet_window* window = window_of_sheet(sheet)) window->parts.notify(notice);
}

class window_view final : public view_port {
  void repaint_cell(sheet_id sheet, cell_address at) override { view_repaint_cell(sheet, at); }
  void repaint_range(sheet_id sheet, packed_range range) override {
    view_repaint_range(sheet, range);
  }
  void repaint_all(sheet_id sheet) override { view_repaint_all(sheet); }
  std::vector<packed_range> shown_ranges(sheet_id sheet) override {
    return view_shown_ranges(sheet);
  }
  void redraw_cursor(sheet_id sheet) override { view_redraw_cursor(sheet); }
  void update_scrollbars(sheet_id sheet) override { view_update_scrollbars(sheet); }
  void graph_changed(sheet_id sheet, int graph) override { view_graph_changed(sheet, graph); }
  void show_message(sheet_id sheet, std::string_view text) override { view_message(sheet, text); }
  void names_changed(sheet_id sheet) override { notify_parts(sheet, &window_part::names_changed); }
  void goalseek_undone(sheet_id sheet) override {
    notify_parts(sheet, &window_part::goalseek_undone);
  }
  // The qualification reaches the free function; unqualified, the name would find this member,
  // which wants a sheet id.
  void ring_bell(sheet_id) override { norvu::ring_bell(); }

  bool set_paint_suppressed(sheet_id sheet, bool suppressed) override {
    sheet_window* window = window_of_sheet(sheet);
    // Returns the previous flag, so that a caller can put it back after nested suppression.
    // Without a window the `&&` stops before the exchange and the answer is false.
    return window != nullptr && std::exchange(window->paint_suppressed, suppressed);
  }

  void lines_changed(sheet_id sheet, sheet_axis axis, int first) override {
    view_lines_changed(sheet, axis, first);
  }

  void set_undo_label(sheet_id sheet, std::string_view label, bool sensitive) override {
    view_set_undo_label(sheet, label, sensitive);
  }

  overflow_extent cell_overflow_extent(sheet_id sheet, cell_rec& cell) override {
    const sheet_window* window = window_of_sheet(sheet);
    // Qualified for the same reason as `ring_bell`. A sheet without a window gets a default
    // extent.
    return window != nullptr ? norvu::cell_overflow_extent(*window, cell) : overflow_extent{};
  }

  void wrap_text(sheet_id sheet, int col, const cell_attrs& look, std::string& text) override {
    // Without a window `text` stays as it came.
    if (const sheet_window* window = window_of_sheet(sheet))
      view_wrap_text(*window, col, look, text);
  }

  void repeat_text(sheet_id sheet, int col, const cell_attrs& look, std::string& text) override {
    if (const sheet_window* window = window_of_sheet(sheet))
      view_repeat_text(*window, col, look, text);
  }
};

class window_files final : public file_window_port {
  std::optional<saved_pane> get_pane(sheet_id sheet, int index) override {
    const sheet_window* window = window_of_sheet(sheet);
    return window != nullptr ? pane_describe(*window, index) : std::nullopt;
  }

  void set_pane(sheet_id sheet, int index, const saved_pane& wanted) override {
    if (sheet_window* window = window_of_sheet(sheet)) pane_setup(*window, index, wanted);
  }

  double chars_to_col_width(sheet_id sheet, double characters) override {
    return view_chars_to_col_width(sheet, characters);
  }

  void allocate_color(int index) override { resource_color_pixel(index); }
  void fonts_changed(sheet_id sheet) override { view_fonts_changed(sheet); }
  void printer_changed(sheet_id sheet) override {
    notify_parts(sheet, &window_part::printer_selected);
  }
};

class window_reports final : public report_port {
  bool can_show(sheet_id sheet) override {
    const sheet_window* window = window_of_sheet(sheet);
    // The shell pointer is tested before XtIsRealized, which needs a widget. An unrealized shell
    // has no X window to show anything on.
    return window != nullptr && window->widgets.shell != nullptr &&
           XtIsRealized(window->widgets.shell);
  }

  void show_on_message_line(sheet_id sheet, const std::string& line) override {
    ring_bell();
    view_message(sheet, line);
  }

  void show_in_dialog(sheet_id sheet, const std::string& line) override {
    // Dereferenced without a test, so this may be called only for a sheet that has a window, which
    // `can_show` tells.
    sheet_window& window = *window_of_sheet(sheet);
    window_show_error_dialog(window, line, window_error_origin(window));
  }

  /// The server may be gone, and saving recalculates; so every way from there to X is cut first.
  void rescue_save(sheet_id sheet, const std::string& path) override {
    if (window_of_sheet(sheet) == nullptr) return;
    // Plain base objects, without the overrides above, take over the four ports. All four must be
    // connected before the write begins, because a recalculation during it may call through them.
    view_port no_view;
    watch_port no_watchers;
    function_port no_hosts;
    report_port standard_error_only;
    no_view.connect();
    no_watchers.connect();
    no_hosts.connect();
    standard_error_only.connect();
    nv3_write_sheet(sheet, path);
  }
};

}  // namespace

void view_connect_ports() {
  // Static, because the ports go on being used after this function returns. A second call would
  // connect the same objects again.
  static window_view view;
  static window_files files;
  static window_reports reports;
  view.connect();
  files.connect();
  reports.connect();
}

}  // namespace norvu::inline ui
