#pragma once

// Menus are written as tables:
//   menu_create(bar, "edit", {{"undoB", [&] { ... }},
//                             menu_separator(),
//                             submenu("copy", {{"copyValueB", [&] { ... }}})});

#include <Xm/Xm.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/arg_list.h"
#include "ui/toolkit/callback.h"

namespace norvu::inline ui {

/// A menu's widgets. All null and empty for a menu that was not built.
struct menu_record {
  Widget pulldown = nullptr;  ///< or the pop-up pane
  Widget cascade = nullptr;   ///< null for a pop-up menu
  std::vector<Widget> items;  ///< in build order, with the cascades and items of its submenus
};

/// A button, a separator or a submenu.
struct menu_item {
  menu_item(std::string button, ui_action on_activate = {})
      : name{std::move(button)}, action{std::move(on_activate)} {}

  std::string name;  ///< empty for a separator
  ui_action action;
  std::vector<menu_item> children;  ///< not empty for a submenu
};

menu_item menu_separator();

/// A cascade `name`B that opens the pulldown `name`PD.
menu_item submenu(std::string name, std::vector<menu_item> children);

/// Creates the pulldown `name`PD and its managed cascade button `name`B, in a menu bar or a menu.
menu_record create_pulldown_menu(Widget parent, std::string_view name);

/// Creates an empty pop-up menu, which is posted by `popup_menu_post` only.
menu_record create_popup_menu(Widget parent, std::string_view name);
void popup_menu_post(const menu_record& menu, XButtonEvent& press);

/// Appends the items to the menu.
void menu_add_items(menu_record& menu, const std::vector<menu_item>& items);

/// `create_pulldown_menu` and `menu_add_items` in one.
menu_record menu_create(Widget parent, std::string_view name, const std::vector<menu_item>& items);

/// The menu's first item of that widget name; null when it has none.
Widget menu_find_item(const menu_record& menu, std::string_view name);

struct option_menu {
  Widget menu = nullptr;
  Widget pulldown = nullptr;  ///< the parent of the choices
};

/// Creates the managed option menu `name`OM and its empty pulldown `name`PD.
option_menu create_option_menu(Widget parent, std::string_view name, const arg_list& args = {});

/// The choice that an option menu shows.
void set_menu_history(Widget option_menu, Widget button);
Widget get_menu_history(Widget option_menu);

}  // namespace norvu::inline ui
