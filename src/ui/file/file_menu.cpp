/*
 * Builds the File menu and ties each button to its command for one window. The commands that
 * concern the sheet's file lie in file_commands, except Save As, which is only needed here.
 */
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/file/file_commands.h"
#include "ui/file/file_dialogs.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

namespace {

void file_save_as_cb(sheet_window& window) {
  // Save As only saves: a continuation still waiting, such as quit, would otherwise run after the
  // write.
  window.file.continuation = save_continuation::nothing;
  save_dialog_show(window);
}

}  // namespace

menu_record file_menu_create(sheet_window& window) {
  // The actions hold a reference to the window, which must outlive the menu. "closeB" runs the
  // same command as "newB", so the window stays and gets a new sheet.
  return menu_create(window.widgets.menu_bar, "file",
                     {{"newB", [&] { file_new_cb(window); }},
                      {"openB", [&] { file_open_cb(window); }},
                      {"importB", [&] { file_import_dialog_show(window); }},
                      menu_separator(),
                      {"saveB", [&] { file_save_cb(window); }},
                      {"saveAsB", [&] { file_save_as_cb(window); }},
                      {"exportB", [&] { export_dialog_show(window); }},
                      menu_separator(),
                      {"printB", [&] { file_print_cb(window); }},
                      {"printAsB", [&] { print_dialog_show(window); }},
                      menu_separator(),
                      {"closeB", [&] { file_new_cb(window); }},
                      {"quitB", [&] { file_exit_cb(window); }}});
}

}  // namespace norvu::inline ui
