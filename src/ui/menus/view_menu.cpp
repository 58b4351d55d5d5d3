/*
 * Builds the View menu, whose items move the current pane, lock its titles or open another view.
 * The lambdas read current_pane when they run, so they act on the pane that is current at that
 * moment.
 */
#include "ui/menus/view_menu.h"

#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/motion.h"
#include "ui/grid/pane_layout.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

menu_record view_menu_create(sheet_window& window) {
  return menu_create(window.widgets.menu_bar, "view",
                     {{"topB", [&] { pane_home(*window.current_pane); }},
                      {"bottomB",
                       [&] {
                         // The last row of the grid itself, whether or not any cell there is
                         // filled.
                         pane_goto_cell(*window.current_pane, {max_row, min_col});
                       }},
                      {"gotoB", [&] { goto_dialog_show(window); }},
                      menu_separator(),
                      {"setTitlesB", [&] { pane_lock_titles(*window.current_pane); }},
                      {"clearTitlesB", [&] { pane_unlock_titles(*window.current_pane); }},
                      menu_separator(),
                      {"newViewB", [&] { view_open_new(window); }}});
}

}  // namespace norvu::inline ui
