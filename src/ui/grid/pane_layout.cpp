/*
 * Sets up panes and fits their lines, titles and widgets to each other. Sizes flow in two
 * directions: a wanted range of lines gives an extent to which the shell is resized, and the
 * extent that the widgets really get then decides which lines are shown. While the code itself
 * changes sizes, a flag in the window makes the resize handler stand back. Layouts therefore come
 * in pairs around a resize, the first to settle headers and titles, the second to fill the final
 * area.
 */
#include "ui/grid/pane_layout.h"

#include <utility>

#include "engine/base/report.h"
#include "ui/grid/pane_paint.h"
#include "ui/grid/pane_widgets.h"
#include "ui/grid/scroll.h"
#include "ui/grid/view.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/callback.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// Together with the rest of the window these stay within the 32767 pixels that X allows.
constexpr int max_title_extent = 8000;
constexpr int max_data_extent = 24000;

constexpr int row_header_digits = 5;
constexpr int row_header_margin = 8;
constexpr int column_header_margin = 6;

/// How far right of and below the sheet window each further view window opens.
constexpr int view_cascade = 50;
constexpr saved_pane new_view{.rows = {1, 8}, .columns = {0, 5}};

// Titles end one line before the sheet does, so that a line is left for the data. With rows 1 to 2
// as titles, home becomes 3, and data that should start at 1 starts at 3.
void set_lines(pane& view, sheet_axis axis, index_span data, std::optional<index_span> titles) {
  pane_axis& lines = view.along(axis);
  strip_hide(lines.titles);
  lines.home = axis_min(axis);
  if (titles && titles->first >= axis_min(axis)) {
    const int last = std::min(titles->last, axis_max(axis) - 1);
    if (titles->first <= last) {
      strip_show_lines(*view.window, lines.titles, titles->first, last, max_title_extent);
      lines.home = last + 1;
    }
  }
  strip_show_lines(*view.window, lines.data, std::clamp(data.first, lines.home, axis_max(axis)),
                   data.last, max_data_extent);
}

/// Resizes the window so that the data area has the given size.
void resize_shell(pane& view, int data_height, int data_width) {
  const scoped_value guard{view.window->laying_out, true};
  // Kept for `window_realize`, which applies the size again when the window is first mapped.
  view.fitted = pane::data_size{data_height, data_width};
  const auto shell_extent = [&](sheet_axis axis, int wanted) {
    const int present = get_value<Dimension>(view.shell, extent_resource(axis));
    // Whatever surrounds the data keeps its size: with a shell of 600, data of 500 and 520 wanted,
    // the shell becomes 620.
    return widget_dimension(present + wanted - pane_data_extent(view, axis));
  };
  // Titles that did not fit before take a part of the first growth.
  for (int pass = 0; pass < 2; ++pass) {
    set_values(view.shell, {{XmNheight, shell_extent(sheet_axis::row, data_height)},
                            {XmNwidth, shell_extent(sheet_axis::column, data_width)}});
  }
}

void show_view_window(pane& view) {
  Widget main_shell = view.window->widgets.shell;
  // The index multiplies the shift, so view 2 opens 100 pixels from the main window. The place is
  // set before the form is managed, which makes the window appear.
  const int shift = view_cascade * view.index;
  set_values(view.form, {{XmNx, get_value<Position>(main_shell, XmNx) + shift},
                         {XmNy, get_value<Position>(main_shell, XmNy) + shift}});
  XtManageChild(view.form);
}

void fill_data_strip(pane& view, sheet_axis axis) {
  line_strip& strip = view.along(axis).data;
  // Before the widgets are realized they have no true size, and the strip keeps the extent
  // computed from its lines.
  if (XtIsRealized(view.form)) strip.extent = pane_data_extent(view, axis);
  strip_fill_from(*view.window, strip, strip.first);
}

void report_titles(const pane& view, std::string_view command, message problem) {
  error_report(view.window->sheet, report_level::notice, report_flags::dialog, command, problem);
}

void show_new_titles(pane& view) {
  pane_layout(view);
  pane_repaint(view);
  // The titles have changed which lines the data area shows, so the cursor may have to move to one
  // of them.
  pane_set_cursor(view, view.cursor);
}

}  // namespace

void pane_setup(sheet_window& window, int index, const saved_pane& wanted) {
  if (index < 0 || index >= max_panes) return;
  pane& view = window.panes[index];
  // Noted before `pane_create` opens the pane, as the steps below differ for a new one.
  const bool is_new = !view.is_open();
  const cell_address cursor = address_clamp(wanted.cursor);
  if (is_new) {
    view.window = &window;
    view.index = index;
    view.cursor = cursor;
    pane_create(view);
  }
  if (index > 0) shell_set_title(view.shell, window_title(window));

  set_lines(view, sheet_axis::row, wanted.rows, wanted.title_rows);
  set_lines(view, sheet_axis::column, wanted.columns, wanted.title_columns);
  // Saved now, since laying out a realized pane replaces these extents with the present size of
  // the widgets.
  const int height = view.rows.data.extent;
  const int width = view.columns.data.extent;
  pane_layout(view);
  if (is_new) {
    pane_request_data_size(view);
    if (index > 0) show_view_window(view);
  } else if (app_settings().window_auto_resize) {
    resize_shell(view, height, width);
  }
  pane_layout(view);

  // A new pane is left without a placed cursor; `view_open_new` does that itself.
  if (is_new) return;
  pane_set_cursor(view, cursor);
  view_repaint_all(window.sheet);
}

// The counterpart of `pane_setup`, which takes the result to restore the pane. Titles that are
// hidden are left out, and a pane that isn't open gives nothing.
std::optional<saved_pane> pane_describe(const sheet_window& window, int index) {
  if (index < 0 || index >= max_panes || !window.panes[index].is_open()) return std::nullopt;
  const pane& view = window.panes[index];
  const auto span = [](const line_strip& strip) { return index_span{strip.first, strip.last}; };
  const auto titles = [&](const line_strip& strip) {
    return strip.shown() ? std::optional{span(strip)} : std::nullopt;
  };
  return saved_pane{span(view.rows.data), span(view.columns.data), titles(view.rows.titles),
                    titles(view.columns.titles), view.cursor};
}

void pane_layout(pane& view) {
  sheet_window& window = *view.window;
  const scoped_value guard{window.laying_out, true};

  XFontStruct& font = *window.brushes.header.font;
  // Room for five digits: with digits 7 pixels wide the row header takes 43.
  view.rows.header_depth = text_width(font, "0") * row_header_digits + row_header_margin;
  view.columns.header_depth = font_line_height(font) + column_header_margin;
  for (const sheet_axis axis : both_axes) {
    line_strip& titles = view.along(axis).titles;
    if (titles.shown())
      strip_show_lines(window, titles, titles.first, titles.last, max_title_extent);
  }
  pane_size_widgets(view);
  for (const sheet_axis axis : both_axes) fill_data_strip(view, axis);
  pane_update_scrollbars(view);
}

void window_layout_panes(sheet_window& window) {
  for_each_pane(window, pane_layout);
}

void window_realize(sheet_window& window) {
  pane& main = window.panes[0];
  // The extents wanted from the lines, read before the layout of the realized widgets overwrites
  // them.
  const int height = main.rows.data.extent;
  const int width = main.columns.data.extent;
  XtRealizeWidget(window.widgets.shell);
  window_layout_panes(window);
  resize_shell(main, height, width);
  pane_layout(main);
  // A window manager may lay the menu bar out anew when it maps the window.
  add_event_handler(window.widgets.shell, StructureNotifyMask,
                    [&main, mapped = false](XEvent& event) mutable {
                      // Acts on the first mapping alone, so a size the user chose later survives
                      // when the window is hidden and shown again. `fitted` has its value from the
                      // resize above.
                      if (event.type != MapNotify || std::exchange(mapped, true)) return;
                      resize_shell(main, main.fitted->height, main.fitted->width);
                      pane_layout(main);
                    });
}

void pane_resized(pane& view, sheet_axis axis) {
  if (!view.is_open() || !XtIsRealized(view.form) || view.window->laying_out) return;
  fill_data_strip(view, axis);
  pane_update_scrollbars(view);
  // In a smaller pane the cursor's line may no longer be shown, and this moves the cursor to the
  // nearest one that is.
  if (view.window->current_pane == &view) pane_set_cursor(view, view.cursor);
  pane_announce_view(view);
}

void pane_lock_titles(pane& view) {
  if (view.titles_locked())
    return report_titles(view, "Lock Titles", message::titles_already_locked);
  if (view.cursor == view.first_shown()) {
    return report_titles(view, "Lock Titles", message::no_title_areas);
  }
  for (const sheet_axis axis : both_axes) {
    pane_axis& lines = view.along(axis);
    // With row 1 shown first and the cursor on row 4, rows 1 to 3 become titles and the data
    // starts at 4. Home moves to the cursor even on an axis that gets no titles.
    lines.home = view.cursor.along(axis);
    if (lines.data.first < lines.home) {
      strip_show_lines(*view.window, lines.titles, lines.data.first, lines.home - 1,
                       max_title_extent);
    }
    strip_fill_from(*view.window, lines.data, lines.home);
  }
  show_new_titles(view);
}

void pane_unlock_titles(pane& view) {
  if (!view.titles_locked())
    return report_titles(view, "Unlock Titles", message::titles_not_locked);
  for (const sheet_axis axis : both_axes) {
    pane_axis& lines = view.along(axis);
    lines.home = axis_min(axis);
    strip_hide(lines.titles);
  }
  show_new_titles(view);
}

void view_open_new(sheet_window& window) {
  // Pane 0 is the main one, so the search for a free place starts at 1.
  for (int index = 1; index < max_panes; ++index) {
    if (window.panes[index].is_open()) continue;
    pane_setup(window, index, new_view);
    return pane_set_cursor(window.panes[index], {min_row, min_col});
  }
  error_report(window.sheet, report_level::error, report_flags::dialog, "",
               message::too_many_views);
}

void view_close(pane& view) {
  if (view.index == 0 || !view.is_open()) return;
  sheet_window& window = *view.window;
  window.interaction.entry_pane = &window.panes[0];
  // Must come before the widgets are destroyed: leaving the pane repaints its old cursor cell and
  // headers. Afterwards neither the current pane nor the entry pane is the one being closed.
  pane_activate(window.panes[0]);

  XtUnmanageChild(view.form);
  XtDestroyWidget(view.shell);
  // Clears the pane for reuse by `view_open_new`; its link to the window is then put back.
  view = {};
  view.window = &window;
}

}  // namespace norvu::inline ui
