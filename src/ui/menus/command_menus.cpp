// The Search, Tools, Options and Help menus.

#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/graphs/graph_menu.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/help/help.h"
#include "ui/menus/sheet_menus.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// The reference captured here is the window itself, so an item works on the window it was made for
// and must not be used after that window is gone.
ui_action on(sheet_window& window, void (*command)(sheet_window&)) {
  return [&window, command] { command(window); };
}

void recalculate(sheet_window& window) {
  // Lives until the function returns, so the whole recalculation runs inside it.
  const busy_scope busy{window};
  recalc_force(window.sheet);
}

void protect_target(sheet_window& window, int level) {
  // Held as a copy, because the repaint below still needs the range after sel_clear has dropped
  // the selection.
  const packed_range target = sel_target(window);
  cell_prop_set(window.sheet, target, attr_kind::protection, {level});
  sel_clear(window);
  view_repaint_range(window.sheet, target);
  // Runs last and hands the pane the cursor position the window already has, after the new
  // protection is stored and the cells are repainted.
  pane_set_cursor(*window.current_pane, window.cursor());
}

}  // namespace

menu_record search_menu_create(sheet_window& window) {
  return menu_create(window.widgets.menu_bar, "search",
                     {
                         {"findB", on(window, find_dialog_show)},
                         {"findNextB", on(window, find_next_cb)},
                         {"findPrevB", on(window, find_previous_cb)},
                     });
}

menu_record tool_menu_create(sheet_window& window) {
  // Pairs the name of an item with the code it stores. The names number the levels 0 to 2, but
  // what reaches the cells is the cell_protection value beside the name.
  const option_choices levels{{"protLevel0B", cell_protection::sheet_default},
                              {"protLevel1B", cell_protection::unprotected},
                              {"protLevel2B", cell_protection::locked}};
  // The Protect submenu makes one item for each entry of levels and passes the entry's code to the
  // lambda. Choosing protLevel2B thus calls protect_target with cell_protection::locked. The
  // target is looked up at that moment, not while the menu is built.
  return menu_create(
      window.widgets.menu_bar, "tool",
      {
          {"recalcB", on(window, recalculate)},
          menu_separator(),
          submenu("protect",
                  choice_items(levels, [&window](int level) { protect_target(window, level); })),
          menu_separator(),
          {"goalB", on(window, goalseek_dialog_show)},
          {"sortB", on(window, sort_dialog_show)},
          {"extractB", on(window, extract_dialog_show)},
      });
}

menu_record options_menu_create(sheet_window& window) {
  return menu_create(window.widgets.menu_bar, "options",
                     {
                         {"cellDefaultsB", on(window, cdefdialog_show)},
                         {"sheetDefaultsB", on(window, sdefdialog_show)},
                         {"prtPagOptsB", on(window, pagopts_show)},
                         {"prtPrtOptsB", on(window, prtopts_show)},
                         {"impOptsB", on(window, impopts_show)},
                         {"copyOptsB", on(window, cpopts_show)},
                         {"recalcOptsB", on(window, recalcopts_show)},
                         {"highlightOptsB", on(window, hlopts_show)},
                         {"qgraphOptsB", on(window, qgopts_show)},
                     });
}

menu_record help_menu_create(sheet_window& window) {
  menu_record menu =
      menu_create(window.widgets.menu_bar, "help",
                  {
                      {"aboutB", on(window, about_show)},
                      {"ovB", [&window] { help_show_topic(window, help_topic::overview); }},
                  });
  // Motif wants the cascade button for this resource, not the pulldown, and that button is known
  // only once menu_create has returned its record.
  set_values(window.widgets.menu_bar, {{XmNmenuHelpWidget, menu.cascade}});
  return menu;
}

}  // namespace norvu::inline ui
