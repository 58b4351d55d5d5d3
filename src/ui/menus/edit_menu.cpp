/*
 * Builds the Edit menu and the list of range commands that the popup menu of a pane also uses.
 * Erasing, inserting and deleting run at once: they fix their range with take_target and work
 * inside a busy_scope. Move and Copy only hand their mode to pending_begin_transfer and leave the
 * target alone. The items look up the target when they are chosen, so one list serves whatever is
 * selected later.
 */
#include "engine/edit/commands.h"
#include "engine/edit/undo.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/entry/edit_line.h"
#include "ui/entry/pending.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/menus/sheet_menus.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// What a command works on. It is hidden, and stays for Reselect.
packed_range take_target(sheet_window& window) {
  // Has to come before sel_clear, which drops the selection this is read from.
  const packed_range target = sel_target(window);
  sel_clear(window);
  // Stored after the clearing, so that the range is the target again whatever sel_clear left
  // there. This is what Reselect has to show.
  window.selection.range = target;
  return target;
}

void clear_target(sheet_window& window) {
  const busy_scope busy{window};
  op_clear(window.sheet, take_target(window));
}

using line_command = bool (*)(sheet_id sheet, sheet_axis axis, int first, int count);

// Has the signature of line_command so that on_lines can run it. The count is ignored, as a break
// belongs to one line: with rows 4 to 6 selected, the break is set at 4 alone.
bool insert_page_break(sheet_id sheet, sheet_axis axis, int first, int /*count*/) {
  return op_set_page_break(sheet, axis, first, true);
}

// Works on the first line only, like the insertion: with rows 4 to 6 selected, breaks at 5 and 6
// are not touched.
bool delete_page_break(sheet_id sheet, sheet_axis axis, int first, int /*count*/) {
  return op_set_page_break(sheet, axis, first, false);
}

/// Runs the command on the rows, or columns, of the target.
ui_action on_lines(sheet_window& window, line_command command, sheet_axis axis) {
  return [&window, command, axis] {
    const busy_scope busy{window};
    const packed_range target = take_target(window);
    // Turns the range into a start and a number of lines along the axis. For rows 4 to 6 the
    // command gets 4 and 3, and the columns of the range play no part.
    command(window.sheet, axis, target.first().along(axis), target.length(axis));
    // The target is a copy, so its first cell is still known after the lines have moved.
    pane_goto_cell(*window.current_pane, target.first());
  };
}

ui_action transfer(sheet_window& window, edit_mode operation) {
  return [&window, operation] { pending_begin_transfer(window, operation); };
}

}  // namespace

void edit_undo_cb(sheet_window& window) {
  const busy_scope busy{window};
  undo_perform(window.sheet);
}

std::vector<menu_item> edit_range_items(sheet_window& window) {
  using enum sheet_axis;
  // Row and column pick the axis for line_command. The Vert and Vir page break items work on rows
  // and the Hor ones on columns, so an insert item and its delete item must name the same axis.
  return {
      {"moveB", transfer(window, edit_mode::move)},
      submenu("copy", {{"copyFormulaB", transfer(window, edit_mode::copy_formulas)},
                       {"copyValueB", transfer(window, edit_mode::copy_values)}}),
      {"eraseB", [&window] { clear_target(window); }},
      submenu("insert", {{"insertRowB", on_lines(window, op_insert_lines, row)},
                         {"insertColB", on_lines(window, op_insert_lines, column)},
                         {"vertPageBreakB", on_lines(window, insert_page_break, row)},
                         {"horPageBreakB", on_lines(window, insert_page_break, column)}}),
      submenu("delete", {{"deleteRowB", on_lines(window, op_delete_lines, row)},
                         {"deleteColB", on_lines(window, op_delete_lines, column)},
                         {"deleteVirPageBreakB", on_lines(window, delete_page_break, row)},
                         {"deleteHorPageBreakB", on_lines(window, delete_page_break, column)}}),
  };
}

menu_record edit_menu_create(sheet_window& window) {
  menu_record menu =
      menu_create(window.widgets.menu_bar, "edit",
                  {
                      {"undoB", [&window] { edit_undo_cb(window); }},
                      menu_separator(),
                      {"editCellB", [&window] { edit_begin_line(window); }},
                      menu_separator(),
                      {"selectAllB", [&window] { sel_select_all(window); }},
                      {"selectB", [&window] { select_dialog_show(window); }},
                      {"reselectB", [&window] { sel_show(window); }},
                      menu_separator(),
                      {"nrB", [&window] { nrdialog_show_range(window, take_target(window)); }},
                      menu_separator(),
                  });
  // Follows the separator that ends the list above, which sets these items apart from the rest.
  menu_add_items(menu, edit_range_items(window));
  // Reselect starts out greyed. It is looked up by name, so this text must match the one in the
  // list above.
  set_sensitive(menu_find_item(menu, "reselectB"), false);
  return menu;
}

}  // namespace norvu::inline ui
