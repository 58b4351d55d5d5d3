/*
 * Builds Motif menus from tables of items. `menu_create` makes a pulldown with its cascade button
 * and hands the table to `menu_add_items`, which calls `menu_create` again for each submenu. The
 * widgets of all levels end up in one flat list, which `menu_find_item` searches by widget name.
 */
#include "ui/toolkit/menu.h"

#include <Xm/CascadeB.h>
#include <Xm/RowColumn.h>

#include <algorithm>

#include "ui/toolkit/widgets.h"

namespace norvu::inline ui {

namespace {

Widget create_pulldown(Widget parent, std::string_view name) {
  return create_widget(XmCreatePulldownMenu, parent, std::string{name} + "PD");
}

}  // namespace

menu_item menu_separator() {
  return {""};
}

menu_item submenu(std::string name, std::vector<menu_item> children) {
  menu_item item{std::move(name)};
  item.children = std::move(children);
  return item;
}

menu_record create_pulldown_menu(Widget parent, std::string_view name) {
  menu_record menu;
  // The pulldown must exist before its cascade button, which receives it as a resource. Both have
  // the same parent, as Motif requires of a pulldown and the cascade that opens it.
  menu.pulldown = create_pulldown(parent, name);
  menu.cascade = create_managed(XmCreateCascadeButton, parent, std::string{name} + "B",
                                {{XmNsubMenuId, menu.pulldown}});
  return menu;
}

menu_record create_popup_menu(Widget parent, std::string_view name) {
  menu_record menu;
  menu.pulldown = create_widget(XmCreatePopupMenu, parent, name);
  return menu;
}

void popup_menu_post(const menu_record& menu, XButtonEvent& press) {
  // Positioning comes first: it takes the place from the button event, and managing the pane then
  // posts it there.
  XmMenuPosition(menu.pulldown, &press);
  XtManageChild(menu.pulldown);
}

void menu_add_items(menu_record& menu, const std::vector<menu_item>& items) {
  for (const menu_item& item : items) {
    // The name is tested before the children, so an item without a name is a separator whatever
    // else it holds. A submenu with an empty list of children becomes a plain push button.
    if (item.name.empty()) {
      menu.items.push_back(create_separator(menu.pulldown));
    } else if (item.children.empty()) {
      menu.items.push_back(create_push_button(menu.pulldown, item.name, item.action));
    } else {
      const menu_record inner = menu_create(menu.pulldown, item.name, item.children);
      menu.items.push_back(inner.cascade);
      // The submenu's cascade goes in before its items. "undoB", a separator and a submenu "copy"
      // with "copyValueB" give the list undoB, separator, copyB, copyValueB.
      menu.items.insert(menu.items.end(), inner.items.begin(), inner.items.end());
    }
  }
}

menu_record menu_create(Widget parent, std::string_view name, const std::vector<menu_item>& items) {
  menu_record menu = create_pulldown_menu(parent, name);
  menu_add_items(menu, items);
  return menu;
}

Widget menu_find_item(const menu_record& menu, std::string_view name) {
  const auto found = std::find_if(menu.items.begin(), menu.items.end(),
                                  [&](Widget item) { return XtName(item) == name; });
  return found != menu.items.end() ? *found : nullptr;
}

option_menu create_option_menu(Widget parent, std::string_view name, const arg_list& args) {
  Widget pulldown = create_pulldown(parent, name);
  return {create_managed(XmCreateOptionMenu, parent, std::string{name} + "OM",
                         args + arg_list{{XmNsubMenuId, pulldown}}),
          pulldown};
}

void set_menu_history(Widget option_menu, Widget button) {
  set_values(option_menu, {{XmNmenuHistory, button}});
}

Widget get_menu_history(Widget option_menu) {
  return get_value<Widget>(option_menu, XmNmenuHistory);
}

}  // namespace norvu::inline ui
