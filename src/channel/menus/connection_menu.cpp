#include "channel/menus/connection_menu.h"

#include <array>
#include <string_view>

#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"
#include "ui/window/view.h"

namespace {

struct mode_item {
  std::string_view button;
  std::string_view message;
};

/// By `con_mode`.
constexpr std::array<mode_item, 3> mode_items = {{
    {"connectRefuseB", "Refusing Connections"},
    {"connectAcceptB", "Accepting Connections"},
    {"connectLockB", "Connections Locked"},
}};

}  // namespace

menu_record conmenu_create(sheet_window& window, std::function<void(con_mode)> set_mode) {
  const auto choose = [set_mode](con_mode mode) { return [set_mode, mode] { set_mode(mode); }; };
  return menu_create(window.widgets.menu_bar, "connect",
                     {{"connectAcceptB", choose(con_mode::accepting)},
                      {"connectRefuseB", choose(con_mode::refusing)},
                      {"connectLockB", choose(con_mode::locked)},
                      menu_separator(),
                      {"connectListB", [&window] {
                         XtManageChild(window.widgets.connection_dialog);
                       }}});
}

void conmenu_show_mode(sheet_id sheet, int mode) {
  const sheet_window* window = window_of_sheet(sheet);
  if (window == nullptr || !window->has_menus() || mode < 0 || mode >= std::ssize(mode_items)) {
    return;
  }
  for (std::size_t each = 0; each < mode_items.size(); ++each) {
    Widget item = menu_find_item(window->menus.connect, mode_items[each].button);
    if (item != nullptr) set_sensitive(item, each != static_cast<std::size_t>(mode));
  }
  view_message(sheet, mode_items[static_cast<std::size_t>(mode)].message);
}
