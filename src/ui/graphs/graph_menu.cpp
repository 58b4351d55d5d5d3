/*
 * Builds the Graph menu of a sheet window. Its submenu opens an editor on a new graph of the
 * chosen kind, and its other items open the selection dialog in the mode that belongs to them.
 */
#include "ui/graphs/graph_menu.h"

#include "ui/dialogs/option_group.h"
#include "ui/graphs/graph_commands.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

// Each code is a `graph_type`, which the submenu's action casts back from the plain number it
// receives.
option_choices new_graph_choices() {
  using enum graph_type;
  return {{"scatB", scatter},
          {"lineB", xy},
          {"stacklineB", stacked_xy},
          {"barB", bar},
          {"stackbarB", stacked_bar},
          {"histB", histogram},
          {"pieB", pie},
          {"surfB", surface},
          {"contB", contour},
          {"polarB", polar},
          {"hiloB", hi_lo},
          {"controlB", control},
          {"boxB", box}};
}

}  // namespace

menu_record graph_menu_create(sheet_window& window) {
  const auto open_new = [&window](int type) {
    graph_open_new(window, static_cast<graph_type>(type));
  };
  const auto choose = [&window](graph_select_mode mode) {
    // The mode is captured by value, because the action runs long after `choose` has returned. The
    // window is held by reference and must outlive the menu.
    return [&window, mode] { graph_select_show(window, mode); };
  };
  return menu_create(window.widgets.menu_bar, "graph",
                     {
                         submenu("newGraph", choice_items(new_graph_choices(), open_new)),
                         {"gmEditB", choose(graph_select_mode::edit)},
                         {"gmViewB", choose(graph_select_mode::view)},
                         {"gmInsertB", choose(graph_select_mode::insert)},
                         {"gmDeleteB", choose(graph_select_mode::remove)},
                     });
}

}  // namespace norvu::inline ui
