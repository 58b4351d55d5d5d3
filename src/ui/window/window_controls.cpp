/*
 * Works the controls around the cells: messages, title, pointer, menu locks and tool bar. Two
 * states last as long as a scope object: the shell in which errors arise, kept in a window part,
 * and the busy pointer, kept by a counter. Both nest, but an error scope puts back what it found,
 * while only the outermost busy scope touches the pointer. Pointer changes here all go through
 * `window_set_cursor`, which reaches the open panes and the chart windows.
 */
#include "ui/window/window_controls.h"

#include <utility>

#include "engine/edit/undo.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/chart_port.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

/// Where the errors that the window reports arise, when not in the sheet window itself.
struct error_origin : window_part {
  // `window_part_get` makes a part from its window, so the parameter is needed although nothing
  // reads it.
  explicit error_origin(sheet_window&) {}

  Widget shell = nullptr;
};

/// The items of the Edit, View and pop-up menus that change the sheet or its panes.
constexpr std::string_view locked_items[] = {"moveB",
                                             "copyB",
                                             "copyFormulaB",
                                             "copyValueB",
                                             "eraseB",
                                             "insertB",
                                             "insertRowB",
                                             "insertColB",
                                             "vertPageBreakB",
                                             "horPageBreakB",
                                             "deleteB",
                                             "deleteRowB",
                                             "deleteColB",
                                             "deleteVirPageBreakB",
                                             "deleteHorPageBreakB",
                                             "nrB",
                                             "setTitlesB",
                                             "clearTitlesB",
                                             "newViewB"};

// Counts the living `busy_scope` objects. Direct calls of `window_set_busy` do not change it.
int busy_depth = 0;

void set_items_sensitive(const menu_record& menu, bool sensitive) {
  for (const std::string_view name : locked_items)
    set_sensitive(menu_find_item(menu, name), sensitive);
}

}  // namespace

void window_show_message(sheet_window& window, std::string_view text) {
  text_show(window.widgets.message_line, text);
}

void window_show_error_dialog(sheet_window& window, std::string_view text, Widget arose_in) {
  message_dialog_show(window.widgets.message_dialog, text, XmDIALOG_ERROR, arose_in);
}

// Each scope remembers the shell that it replaces. If one for shell B is made inside one for shell
// A, the end of the inner scope brings back A, and the end of the outer one whatever was there
// before, null at first. Scopes must therefore end in the reverse order of their making.
error_origin_scope::error_origin_scope(sheet_window& window, Widget shell)
    : window_{window}, former_{std::exchange(window_part_get<error_origin>(window).shell, shell)} {}

error_origin_scope::~error_origin_scope() {
  window_part_get<error_origin>(window_).shell = former_;
}

// Makes the part if no scope has done so yet, which is why the window is not const.
Widget window_error_origin(sheet_window& window) {
  return window_part_get<error_origin>(window).shell;
}

// The view points into the stored path, so it must not be kept across a change of the file.
std::string_view window_title(const sheet_window& window) {
  return window.file.path.empty() ? std::string_view{"Untitled"} : window.file.path;
}

void window_set_file(sheet_window& window, std::string_view path) {
  // Must come before the title is set, as `window_title` reads the stored path.
  window.file.path = path;
  shell_set_title(window.widgets.shell, window_title(window));
}

void window_set_cursor(sheet_window& window, Cursor cursor) {
  for_each_pane(window, [&](pane& view) { widget_set_cursor(view.shell, cursor); });
  chart_windows().set_cursor(window, cursor);
  // Xlib buffers requests. Without the flush, the hourglass might not show until the long work
  // that it announces is over.
  XFlush(top_display());
}

void window_set_busy(sheet_window& window, bool busy) {
  window_set_cursor(window, busy ? busy_cursor() : window.host_cursor);
}

busy_scope::busy_scope(sheet_window& window) : window_{window} {
  if (busy_depth++ == 0) window_set_busy(window_, true);
}

busy_scope::~busy_scope() {
  if (--busy_depth == 0) window_set_busy(window_, false);
}

// In the Edit, View and pop-up menus only the listed items are locked, so the others stay usable;
// the menus handled by their cascade are locked as a whole. The Connect and Help menus are left
// alone.
void window_set_menus_sensitive(sheet_window& window, bool sensitive) {
  const window_menus& menus = window.menus;
  for_each_pane(window, [&](pane& view) { set_items_sensitive(view.popup, sensitive); });
  set_items_sensitive(menus.edit, sensitive);
  set_items_sensitive(menus.view, sensitive);
  // Undo is not in the list because unlocking is not enough: there must also be something to undo.
  set_sensitive(menu_find_item(menus.edit, "undoB"),
                sensitive && undo_get_kind(window.sheet) != undo_kind::none);
  for (const menu_record* menu :
       {&menus.file, &menus.format, &menus.options, &menus.search, &menus.tools}) {
    set_sensitive(menu->cascade, sensitive);
  }
  // Unlocking leaves the Graph menu closed while a graph is being chosen.
  set_sensitive(menus.graph.cascade, sensitive && !chart_windows().choosing_graph(window));
}

void window_show_toolbar(sheet_window& window, bool shown) {
  const window_widgets& widgets = window.widgets;
  app_settings().tool_bar = shown;
  // The tool bar is managed before the widgets below are attached to it, and unmanaged only after
  // they are detached, so they never hang from an unmanaged one.
  if (shown) XtManageChild(widgets.tool_bar);
  for (Widget below :
       {widgets.cell_address, widgets.cancel_button, widgets.accept_button, widgets.edit_line}) {
    set_values(below, attach_top(shown ? widgets.tool_bar : nullptr));
  }
  if (!shown) XtUnmanageChild(widgets.tool_bar);
}

}  // namespace norvu::inline ui
