/*
 * Runs an entry in the edit line from its first key to storing or cancelling. `open_entry` notes
 * the pane and cell where it begins, `edit_line_key` sends each key to the text, to the pane for
 * pointing, or to `edit_store` or `edit_cancel`, and `close_entry` returns to the noted cell. The
 * mode in `window.interaction` steers all this: an arrow key can end a typed entry, while a line
 * edit uses Left and Right to move in the text. `edit_set_mode` keeps the widgets in step with the
 * mode, so changes of mode here go through it.
 */
#include "ui/entry/edit_line.h"

#include <X11/keysym.h>
#include <fmt/core.h>

#include "engine/base/latin1.h"
#include "engine/base/report.h"
#include "engine/display/cell_text.h"
#include "engine/edit/entry.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "ui/entry/keys.h"
#include "ui/entry/pointing.h"
#include "ui/grid/motion.h"
#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

void open_entry(sheet_window& window, edit_mode mode, std::string_view text) {
  // Kept apart from the window's cursor, which pointing may move while the entry is open.
  window.interaction.entry_pane = window.current_pane;
  window.interaction.entry_cell = window.cursor();
  edit_set_mode(window, mode);
  text_set(window.widgets.edit_line, text);
  focus_widget(window.widgets.edit_line);
}

/// Takes the cursor and the keyboard back to where the entry began.
void close_entry(sheet_window& window) {
  // Needs an earlier `open_entry`, which sets the pane.
  pane& view = *window.interaction.entry_pane;
  edit_set_mode(window, edit_mode::idle);
  pane_goto_cell(view, window.interaction.entry_cell);
  pane_activate(view);
}

bool starts_a_value(char c) {
  return char_is_digit(c) || c == '+' || c == '-' || c == '.' || c == '@';
}

void auto_move_cursor(sheet_window& window) {
  pane& view = *window.current_pane;
  switch (sheet_get_auto_move(window.sheet)) {
    case auto_move::up: return cursor_step(view, sheet_axis::row, direction::backward);
    case auto_move::down: return cursor_step(view, sheet_axis::row, direction::forward);
    case auto_move::left: return cursor_step(view, sheet_axis::column, direction::backward);
    case auto_move::right: return cursor_step(view, sheet_axis::column, direction::forward);
    case auto_move::off: break;
  }
}

void keep_open_at_error(sheet_window& window, parse_status failure) {
  error_report(window.sheet, report_level::notice, report_flags::message_line, "", failure.code);
  // From here on Left and Right move within the text, and storing the corrected entry no longer
  // moves the cursor, even if it began as a typed one.
  edit_set_mode(window, edit_mode::line_edit);
  text_set_insertion_point(window.widgets.edit_line, static_cast<std::size_t>(failure.position));
  focus_widget(window.widgets.edit_line);
}

/// `arrow` is the key that ended the entry; null for Return and for the accept button.
void edit_store(sheet_window& window, XKeyEvent* arrow) {
  const cell_address at = window.interaction.entry_cell;
  // Read now, since `close_entry` sets the mode to idle.
  const bool was_typed = window.interaction.mode == edit_mode::typed_entry;
  const parse_status status = cell_enter(window.sheet, at, text_get(window.widgets.edit_line));
  if (!status) return keep_open_at_error(window, status);

  close_entry(window);
  // A Left that ends a typed entry is passed on to the pane once the cell is stored; Return
  // follows the sheet's auto-move setting instead. After a line edit neither happens.
  if (was_typed && arrow != nullptr) pane_key(*window.current_pane, *arrow);
  if (was_typed && arrow == nullptr) auto_move_cursor(window);

  const busy_scope busy{window};
  cell_entry_finish(window.sheet, at);
}

void move_insertion_point(Widget edit_line, XKeyEvent& event, bool back) {
  const char* action = back ? "backward-character" : "forward-character";
  // Control goes before Mod1: Left with both held moves by a word.
  if ((event.state & ControlMask) != 0) {
    action = back ? "backward-word" : "forward-word";
  } else if ((event.state & Mod1Mask) != 0) {
    action = back ? "beginning-of-line" : "end-of-line";
  }
  // Xt expects a whole `XEvent`, which is larger than the key event, so the key event is copied
  // into one.
  XEvent whole{};
  whole.xkey = event;
  XtCallActionProc(edit_line, action, &whole, nullptr, 0);
}

}  // namespace

void edit_set_mode(sheet_window& window, edit_mode mode) {
  window.interaction.mode = mode;
  // Depends on the mode set just above. In `copy_values`, for one, nothing can be typed or
  // accepted, but cancel works and the menus are off.
  const bool entering = window.interaction.entering();
  set_values(
      window.widgets.edit_line,
      {{XmNeditable, entering}, {XmNcursorPositionVisible, entering}, {XmNtraversalOn, entering}});
  set_sensitive(window.widgets.accept_button, entering);
  set_sensitive(window.widgets.cancel_button, mode != edit_mode::idle);
  window_set_menus_sensitive(window, mode == edit_mode::idle);
}

bool edit_refused_as_protected(const sheet_window& window, std::string_view command) {
  if (!sheet_get_protection(window.sheet) || !cell_protection_at(window.sheet, window.cursor())) {
    return false;
  }
  error_report(window.sheet, report_level::notice, report_flags::message_line, command,
               message::cell_protected);
  return true;
}

void edit_begin_typed(sheet_window& window, std::string_view typed) {
  if (edit_refused_as_protected(window, "Input")) return;
  // A typed 5 opens the entry as `=5`, while a typed `a` stays as it is.
  const bool is_value = !typed.empty() && starts_a_value(typed.front());
  open_entry(window, edit_mode::typed_entry, fmt::format("{}{}", is_value ? "=" : "", typed));
}

void edit_begin_line(sheet_window& window) {
  if (!window.interaction.idle() || edit_refused_as_protected(window, "Edit")) return;

  cell_rec* cell = cell_lookup(window.sheet, window.cursor());
  if (cell == nullptr || !cell->has_content()) return open_entry(window, edit_mode::line_edit, "");

  const std::string text = cell_input_text(cell);
  const cell_pools_lock lock{window.sheet};
  // Settles the value before it is tested for an error; `text` was read earlier and is what gets
  // edited.
  recalc_settle_cell(window.sheet, *cell);
  if (cell->value.is_error()) {
    window_show_message(window, fmt::format("Cell {}: \"{}\"", cell_name(window.cursor()),
                                            cell_display_text(window.sheet, *cell)));
  }
  open_entry(window, edit_mode::line_edit, text);
}

void edit_accept(sheet_window& window) {
  if (window.interaction.entering()) edit_store(window, nullptr);
}

void edit_cancel(sheet_window& window) {
  // Saved before the mode is reset, because the switch below still needs it. In idle mode nothing
  // is reported.
  const edit_mode mode = window.interaction.mode;
  if (window.interaction.entering()) {
    close_entry(window);
    return window_show_message(window, "edit cell canceled");
  }
  edit_set_mode(window, edit_mode::idle);
  switch (mode) {
    case edit_mode::copy_values: return window_show_message(window, "copy values canceled");
    case edit_mode::copy_formulas: return window_show_message(window, "copy formulas canceled");
    case edit_mode::move: return window_show_message(window, "move canceled");
    case edit_mode::host_pick: return hosts().range_picked(std::nullopt);
    default: break;
  }
}

void edit_line_key(sheet_window& window, XKeyEvent& event) {
  if (!window.interaction.entering()) return;
  Widget edit_line = window.widgets.edit_line;
  const KeySym key = key_symbol(event);
  if (window.interaction.mode == edit_mode::line_edit && (key == XK_Left || key == XK_Right)) {
    return move_insertion_point(edit_line, event, key == XK_Left);
  }

  const std::string text = text_get(edit_line);
  // Return on a blanked line therefore cancels and leaves the cell as it was, without a call to
  // `cell_enter`.
  if (key == XK_Escape || text.empty()) return edit_cancel(window);

  // The entry stays open here: the pane gets the focus and the key, and nothing is stored yet.
  if (key != XK_Return && pointing_possible(text, text_insertion_point(edit_line))) {
    focus_widget(window.current_pane->data_area);
    return pane_key(*window.current_pane, event);
  }
  edit_store(window, key == XK_Return || key == XK_KP_Enter ? nullptr : &event);
}

}  // namespace norvu::inline ui
