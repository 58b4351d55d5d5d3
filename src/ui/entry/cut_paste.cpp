/*
 * Pastes the X primary selection into the sheet and writes the address of the sheet's own
 * selection into text fields. A paste asks for the cells format first and falls back to plain text
 * when that yields nothing; both answers arrive in a callback. For addresses,
 * `range_actions_register` makes two Xt actions known, and the translations that
 * `bind_middle_button` installs call them with the number of the sheet.
 */
#include "ui/entry/cut_paste.h"

#include <fmt/core.h>

#include <string>

#include "engine/base/number_text.h"
#include "files/native/nv3.h"
#include "files/text/import.h"
#include "ui/grid/scroll.h"
#include "ui/grid/selection.h"
#include "ui/grid/selection_offer.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/primary_selection.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// Writable arrays, because the Xt action record takes a plain `String`.
char replace_action[] = "replace_range";
char insert_action[] = "paste_range";

void paste_text(sheet_window& window, cell_address at) {
  primary_request(window.widgets.shell, text_target, window.interaction.event_time,
                  [&window, at](std::optional<std::string> text) {
                    if (!text) return;
                    const busy_scope busy{window};
                    import_paste_text(window.sheet, *text, range_make_cell(at));
                    scrollbars_update(window);
                  });
}

/// The text that the range actions write, for the sheet that their parameter names.
std::optional<std::string> action_reference(const XEvent& event, std::string_view parameter) {
  // The window is looked up by number on each click, and a sheet without a window yields nothing.
  // A parameter that is no number counts as 0.
  const sheet_window* window =
      window_of_sheet(static_cast<sheet_id>(integer_parse(parameter).value_or(0)));
  if (window == nullptr) return std::nullopt;
  const packed_range range = sel_target(*window);
  const unsigned absolute = (event.xbutton.state & ControlMask) != 0 ? range_flag::all_absolute : 0;
  return range_to_text({range.first(), range.last(), range.flags() | absolute});
}

void insert_after_insertion_point(Widget text, std::string_view reference) {
  // With `=1+` and the point at 3, the address goes in from 3 on and the point returns to 3.
  const std::size_t position = text_insertion_point(text);
  text_insert_at_cursor(text, reference);
  text_set_insertion_point(text, position);
}

template <void (*Write)(Widget, std::string_view)>
void range_action(Widget text, XEvent* event, String* parameters, Cardinal* count) {
  run_guarded([&] {
    if (*count == 0) return;
    if (const auto reference = action_reference(*event, parameters[0])) Write(text, *reference);
  });
}

void bind_middle_button(const sheet_window& window, Widget text, const char* action) {
  // Control is left out of the modifier list, so the binding fits with or without it and the
  // action can test it.
  const std::string table = fmt::format(
      "~Shift ~Meta ~Alt<Btn2Up>: {}({})\n"
      "~Shift ~Meta ~Alt<Btn2Down>: grab-focus()",
      action, static_cast<int>(window.sheet));
  XtOverrideTranslations(text, XtParseTranslationTable(table.c_str()));
}

}  // namespace

void paste_at(sheet_window& window, cell_address at) {
  // `at` is captured by value, so a cursor that moves before the answer does not shift the paste;
  // `window` is a reference and must still exist then.
  primary_request(window.widgets.shell, cells_target, window.interaction.event_time,
                  [&window, at](std::optional<std::string> cells) {
                    if (!cells) return paste_text(window, at);
                    const busy_scope busy{window};
                    nv3_paste_text(window.sheet, *cells, at);
                    scrollbars_update(window);
                  });
}

void range_actions_register() {
  static XtActionsRec actions[] = {{replace_action, range_action<text_set>},
                                   {insert_action, range_action<insert_after_insertion_point>}};
  XtAppAddActions(app_context(), actions, XtNumber(actions));
}

void text_accept_ranges(sheet_window& window, Widget text) {
  bind_middle_button(window, text, replace_action);
}

void text_insert_ranges(sheet_window& window, Widget text) {
  bind_middle_button(window, text, insert_action);
}

}  // namespace norvu::inline ui
