#include "channel/menus/connection_menu.h"

#include <array>
#include <string_view>

#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "ui/grid/view.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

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

/// The window whose menu bar has the menu; there is one in a run.
sheet_window* menu_window = nullptr;

}  // namespace

menu_record conmenu_create(sheet_window& window) {
  menu_window = &window;
  return menu_create(
      window.widgets.menu_bar, "connect",
      {{"connectAcceptB", con_accept_connections},
       {"connectRefuseB", con_refuse_connections},
       {"connectLockB", con_lock_connections},
       menu_separator(),
       {"connectListB", [&window] { XtManageChild(window.widgets.connection_dialog); }}});
}

void conmenu_show_mode(con_mode mode) {
  const auto index = static_cast<std::size_t>(mode);
  if (menu_window == nullptr || !menu_window->has_menus() || index >= mode_items.size()) return;
  // Giving up the connect selection to lock also tells us that we lost it; the lock stays.
  if (mode == con_mode::refusing && con_table().mode == con_mode::locked) return;
  for (std::size_t each = 0; each < mode_items.size(); ++each) {
    Widget item = menu_find_item(menu_window->menus.connect, mode_items[each].button);
    if (item != nullptr) set_sensitive(item, each != index);
  }
  view_message(menu_window->sheet, mode_items[index].message);
}

}  // namespace norvu::inline channel
