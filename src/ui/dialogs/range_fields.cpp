/*
 * Gives dialogs a labelled field for a range, filled by the middle button or from the current
 * selection, and a pair of toggles for case and accent folding that start from the sheet's
 * settings.
 */
#include "ui/dialogs/range_fields.h"

#include "engine/sheet/settings.h"
#include "ui/entry/cut_paste.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline ui {

labeled_text create_range_field(sheet_window& window, Widget form, std::string_view name,
                                int columns, Widget above, Widget left) {
  const labeled_text field = create_labeled_text(form, name, columns, above, left);
  text_accept_ranges(window, field.text);
  return field;
}

void field_take_selection(sheet_window& window, Widget field) {
  if (!window.selection.shown) return;
  // The address is written before `sel_clear`, while the selection it comes from still stands.
  text_set(field, range_to_text(window.selection.range));
  sel_clear(window);
}

// `ignore_accents` is attached to `ignore_case`, so `ignore_case` has to stay declared first.
folding_toggles::folding_toggles(const sheet_window& window, Widget form, const arg_list& place)
    : ignore_case{create_toggle_button(form, "ignoreCaseB", place)},
      ignore_accents{create_toggle_button(form, "ignoreAccentB",
                                          align_top(ignore_case) + attach_left(ignore_case))} {
  toggle_set(ignore_case, sheet_get_case_order(window.sheet) == case_order::ignored);
  toggle_set(ignore_accents, sheet_get_accent_order(window.sheet) == accent_order::ignored);
}

}  // namespace norvu::inline ui
