/*
 * Carries an operation from the moment it starts waiting for a range to the moment the range is
 * picked. Starting one requires an idle window and records the operation as the window's mode,
 * with the source range beside it for a transfer. Finishing takes the selection and then branches
 * on the mode: an entry receives a reference or is stored, a host is given the range, and a
 * transfer moves or copies the cells.
 */
#include "ui/entry/pending.h"

#include <fmt/core.h>

#include "engine/edit/commands.h"
#include "ui/entry/edit_line.h"
#include "ui/entry/pointing.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// The picked range, which is then what Reselect shows.
packed_range take_selection(sheet_window& window) {
  // Without a visible selection the cursor's cell becomes the range, so callers get a range in
  // either case.
  if (!window.selection.shown) sel_collapse_to_cursor(window);
  const packed_range range = sel_target(window);
  sel_clear(window);
  return range;
}

/// False where the entry has no use for a reference.
bool text_insert_reference(Widget edit_line, std::string_view reference) {
  const std::string text = text_get(edit_line);
  // With smart editing on, an entry such as "=12" or plain text takes no reference, and the caller
  // stores it instead.
  if (app_settings().smart_edit && !text_is_expression(text)) return false;
  const text_span span = reference_span(text, text_insertion_point(edit_line));
  text_replace(edit_line, span.first, span.end, reference);
  return true;
}

void point_at(sheet_window& window, packed_range picked) {
  if (text_insert_reference(window.widgets.edit_line, range_to_text(picked))) {
    pane_goto_cell(*window.interaction.entry_pane, window.interaction.entry_cell);
    return focus_widget(window.widgets.edit_line);
  }
  pane& view = *window.current_pane;
  // The cursor is copied before the entry is stored and set again afterwards, so it ends up where
  // the user pointed.
  const cell_address cursor = view.cursor;
  edit_accept(window);
  pane_goto_cell(view, cursor);
}

void transfer(sheet_window& window, edit_mode operation, packed_range destination) {
  const busy_scope busy{window};
  const packed_range source = window.interaction.source;
  const auto say = [&](std::string_view done, const std::string& to) {
    window_show_message(window, fmt::format("{} from {} to {}", done, range_to_text(source), to));
  };
  if (operation == edit_mode::move) {
    // A move uses just the first cell of the destination, whatever the size of the picked range;
    // the copies are given all of it.
    if (op_move(window.sheet, source, destination.first())) {
      say("Cells moved", cell_name(destination.first()));
    }
  } else if (operation == edit_mode::copy_values) {
    if (op_copy_values(window.sheet, source, destination)) {
      say("Values copied", range_to_text(destination));
    }
  } else if (op_copy_formulas(window.sheet, source, destination)) {
    say("Formulas copied", range_to_text(destination));
  }
}

std::string_view transfer_name(edit_mode operation) {
  if (operation == edit_mode::move) return "moving";
  return operation == edit_mode::copy_values ? "copying values" : "copying formulas";
}

}  // namespace

void pending_begin_transfer(sheet_window& window, edit_mode operation) {
  if (!window.interaction.idle()) return;
  const packed_range source = take_selection(window);
  window.interaction.source = source;
  pane_goto_cell(*window.current_pane, source.first());
  edit_set_mode(window, operation);
  window_show_message(window, fmt::format("{} from {}, select destination Range/Address...",
                                          transfer_name(operation), range_to_text(source)));
}

bool pending_begin_host_pick(sheet_window& window) {
  if (!window.interaction.idle()) return false;
  edit_set_mode(window, edit_mode::host_pick);
  return true;
}

void sel_finish_pending_op(sheet_window& window) {
  // Button and key releases call this without checking the mode, so an idle window must pass
  // through with its selection untouched.
  if (window.interaction.idle()) return;
  const packed_range picked = take_selection(window);
  if (window.interaction.entering()) return point_at(window, picked);

  const edit_mode operation = window.interaction.mode;
  // The window becomes idle before the result is delivered, so a host that answers by asking for
  // another pick is not refused. The mode is copied first because this call replaces it.
  edit_set_mode(window, edit_mode::idle);
  if (operation == edit_mode::host_pick) return hosts().range_picked(picked);
  transfer(window, operation, picked);
}

}  // namespace norvu::inline ui
