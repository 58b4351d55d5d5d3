#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/MainW.h>
#include <Xm/MessageB.h>
#include <Xm/RowColumn.h>
#include <Xm/SelectioB.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include "engine/base/text.h"
#include "engine/sheet/sheet.h"
#include "files/file_type.h"
#include "ui/entry/cut_paste.h"
#include "ui/entry/edit_line.h"
#include "ui/file/file_commands.h"
#include "ui/graphs/graph_menu.h"
#include "ui/grid/motion.h"
#include "ui/grid/pane_layout.h"
#include "ui/menus/sheet_menus.h"
#include "ui/menus/view_menu.h"
#include "ui/settings/app_settings.h"
#include "ui/settings/sheet_colors.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/brushes.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_pictures.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

constexpr int address_columns = 8;

/// Sends the keys that may end an entry to the edit line's activate callback.
constexpr const char* edit_line_translations =
    "<Key>osfUp: activate()\n"
    "<Key>osfDown: activate()\n"
    "<Key>osfRight: activate()\n"
    "<Key>osfLeft: activate()\n"
    "<Key>osfActivate: activate()\n"
    "<Key>osfCancel: activate()";

arg_list read_only_text() {
  return {{XmNeditable, false}, {XmNcursorPositionVisible, false}, {XmNtraversalOn, false}};
}

void notify_hosts(const sheet_window& window, const XEvent& event) {
  switch (event.type) {
    case FocusIn: return hosts().window_changed(window.sheet, window_notice::focus_in);
    case FocusOut: return hosts().window_changed(window.sheet, window_notice::focus_out);
    case MapNotify: return hosts().window_changed(window.sheet, window_notice::mapped);
    case UnmapNotify: return hosts().window_changed(window.sheet, window_notice::unmapped);
    default: break;
  }
}

void create_shell(sheet_window& window) {
  window.icon = picture_pixmap(window_picture::icon, resource_color_pixel(sheet_color::black),
                               resource_color_pixel(sheet_color::white));
  const arg_list args{{XmNiconPixmap, window.icon},
                      {XmNx, app_settings().position_x},
                      {XmNy, app_settings().position_y}};
  window_widgets& widgets = window.widgets;
  widgets.shell = XtAppCreateShell(nullptr, application_class, applicationShellWidgetClass,
                                   top_display(), args.data(), args.size());
  add_close_handler(widgets.shell, [&] { file_exit_cb(window); });
  add_event_handler(widgets.shell, FocusChangeMask | StructureNotifyMask,
                    [&](XEvent& event) { notify_hosts(window, event); });

  Widget main_window = create_managed(XmCreateMainWindow, widgets.shell, "mainWindow");
  widgets.form = create_managed(XmCreateForm, main_window, "mainForm");
  widgets.menu_bar = create_managed(XmCreateMenuBar, main_window, "menuBar");
  set_values(main_window, {{XmNmenuBar, widgets.menu_bar}, {XmNworkWindow, widgets.form}});
}

/// A button beside the edit line, which is blank while it cannot be used.
Widget create_entry_button(const window_widgets& widgets, const char* name, Widget left,
                           picture_rows picture, int color, ui_action action) {
  const auto background = get_value<Pixel>(widgets.form, XmNbackground);
  return create_push_button_widget(
      widgets.form, name, std::move(action),
      attach_left(left) + attach_bottom(widgets.separator) +
          arg_list{
              {XmNlabelType, XmPIXMAP},
              {XmNlabelPixmap, picture_pixmap(picture, resource_color_pixel(color), background)},
              {XmNlabelInsensitivePixmap, picture_pixmap(picture, background, background)},
              {XmNtraversalOn, false}});
}

void create_edit_row(sheet_window& window) {
  window_widgets& widgets = window.widgets;
  widgets.cell_address =
      create_managed(XmCreateTextField, widgets.form, "cellAddress",
                     attach_left() + read_only_text() + arg_list{{XmNcolumns, address_columns}});
  widgets.separator =
      create_managed(XmCreateSeparator, widgets.form, "sep1",
                     attach_top(widgets.cell_address) + attach_left() + attach_right());
  widgets.cancel_button =
      create_entry_button(widgets, "cancelB", widgets.cell_address, window_picture::cross,
                          sheet_color::red, [&] { edit_cancel(window); });
  widgets.accept_button =
      create_entry_button(widgets, "acceptB", widgets.cancel_button, window_picture::check_mark,
                          sheet_color::green, [&] { edit_accept(window); });

  widgets.edit_line = create_managed(XmCreateText, widgets.form, "editText",
                                     attach_left(widgets.accept_button) + attach_right() +
                                         attach_bottom(widgets.separator) + read_only_text() +
                                         arg_list{{XmNmaxLength, max_text_length}});
  XtOverrideTranslations(widgets.edit_line, XtParseTranslationTable(edit_line_translations));
  add_callback<XmAnyCallbackStruct>(widgets.edit_line, XmNactivateCallback,
                                    [&](auto& data) { edit_line_key(window, data.event->xkey); });
}

void create_form_content(sheet_window& window) {
  window_widgets& widgets = window.widgets;
  widgets.tool_bar =
      create_widget(XmCreateRowColumn, widgets.form, "toolBarRC",
                    attach_top() + attach_left() + attach_right() +
                        arg_list{{XmNorientation, XmHORIZONTAL}, {XmNtraversalOn, false}});
  create_edit_row(window);
  widgets.message_line =
      create_managed(XmCreateText, widgets.form, "messageText",
                     attach_left() + attach_right() + attach_bottom() + read_only_text());

  const app_resources& settings = app_settings();
  brushes_create(window);
  pane_setup(
      window, 0,
      {.rows = {min_row, settings.rows}, .columns = {min_col, std::max(settings.columns, 1) - 1}});
  set_values(widgets.form, {{XmNinitialFocus, window.panes[0].data_area}});
  toolbar_create(window);
  window_show_toolbar(window, settings.tool_bar);
}

void create_dialogs(window_widgets& widgets) {
  widgets.message_dialog = message_dialog_create(widgets.shell, "messageDialog");

  widgets.connection_dialog = create_widget(XmCreateSelectionDialog, widgets.shell, "conDialog");
  for (const char* child : {"OK", "Apply", "Help", "Selection", "Text"}) {
    dialog_hide_child(widgets.connection_dialog, child);
  }
}

void create_menus(sheet_window& window) {
  window_menus& menus = window.menus;
  if (app_settings().menu_active) {
    menus.file = file_menu_create(window);
    menus.edit = edit_menu_create(window);
    menus.search = search_menu_create(window);
    menus.view = view_menu_create(window);
    menus.format = format_menu_create(window);
    menus.tools = tool_menu_create(window);
    menus.options = options_menu_create(window);
    menus.graph = graph_menu_create(window);
    menus.connect = hosts().create_menu(window);
  }
  menus.help = help_menu_create(window);
}

}  // namespace

sheet_window& window_create(const std::string& path) {
  sheet_window& window = window_register();
  window.file.type = file_type::nv3;
  window.sheet = sheet_create();
  window_apply_settings(window);

  range_actions_register();
  create_shell(window);
  create_form_content(window);
  create_dialogs(window.widgets);
  create_menus(window);
  edit_set_mode(window, edit_mode::idle);
  window_set_file(window, "");

  window_realize(window);
  pane_set_cursor(window.panes[0], window.cursor());
  window_start_unmodified(window);
  if (!path.empty()) file_open(window, path, file_type_detect(path).value_or(file_type::nv3));
  sheet_set_modified(window.sheet, false);
  return window;
}

}  // namespace norvu::inline ui
