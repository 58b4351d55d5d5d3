/*
 * Builds the Format menu and the popup menu of a pane from one list, so that both offer the same
 * formatting. An attribute submenu passes the chosen code to format_target, while the other items
 * open a dialog or run a line size command for one axis. The popup puts the range commands of the
 * Edit menu in front.
 */
#include "ui/dialogs/formatting.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/menus/sheet_menus.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

menu_item size_menu(sheet_window& window, const std::string& name, sheet_axis axis) {
  // The item names grow from the submenu's name: columnWidth gives columnWidthDefB,
  // columnWidthSnapB and columnWidthDialB. Renaming the submenu therefore renames its items too.
  return submenu(name,
                 {{name + "DefB", [&window, axis] { line_size_default_cb(window, axis); }},
                  {name + "SnapB", [&window, axis] { line_size_snap_cb(window, axis); }},
                  {name + "DialB", [&window, axis] { line_size_dialog_show(window, axis); }}});
}

std::vector<menu_item> format_items(sheet_window& window) {
  // The choices function is called while the menu is built, and asks for a default button as well.
  // The inner lambda copies kind, because the parameters of this helper are gone by the time an
  // item is chosen.
  const auto attribute_menu = [&window](const char* name, attr_kind kind,
                                        option_choices (*choices)(default_button)) {
    return submenu(name, choice_items(choices(default_button::with), [&window, kind](int code) {
                     format_target(window, kind, {code});
                   }));
  };
  return {
      size_menu(window, "columnWidth", sheet_axis::column),
      size_menu(window, "rowHeight", sheet_axis::row),
      menu_separator(),
      {"cellFormatB", [&window] { fmtdialog_show(window); }},
      menu_separator(),
      attribute_menu("fontFamily", attr_kind::font_family, font_family_choices),
      attribute_menu("fontStyle", attr_kind::font_style, font_style_choices),
      attribute_menu("fontSize", attr_kind::font_size, font_size_choices),
      attribute_menu("underline", attr_kind::underline, underline_choices),
      menu_separator(),
      attribute_menu("just", attr_kind::justification, justify_choices),
      attribute_menu("wrap", attr_kind::wrap, wrap_choices),
      menu_separator(),
      {"cellColorB", [&window] { coldialog_show(window); }},
  };
}

}  // namespace

menu_record format_menu_create(sheet_window& window) {
  return menu_create(window.widgets.menu_bar, "format", format_items(window));
}

menu_record format_popup_create(pane& view) {
  // The pane must already have its data area and its window, since both are used here.
  menu_record menu = create_popup_menu(view.data_area, "formatPU");
  menu_add_items(menu, edit_range_items(*view.window));
  // Keeps Erase, Insert and the other range commands apart from the formatting that follows.
  menu_add_items(menu, {menu_separator()});
  menu_add_items(menu, format_items(*view.window));
  return menu;
}

}  // namespace norvu::inline ui
