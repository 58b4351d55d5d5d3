/*
 * Searches a sheet through a `find_state` that belongs to the sheet, not to the dialog. Applying
 * the dialog writes a new state and goes to the first match; the commands for next and previous
 * change just the direction in that state and search on. Both ways end in `go_to_match`, which
 * moves the cursor or shows a message.
 */
#include <algorithm>

#include "engine/base/report.h"
#include "engine/edit/find.h"
#include "engine/sheet/sheet.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/range_fields.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/motion.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

constexpr std::string_view find_prefix = "Find";
/// Where the folding toggles begin, in hundredths of the form's width.
constexpr int toggles_position = 65;

/// Moves the cursor to the next match, or says why not. False after an error.
bool go_to_match(sheet_window& window, find_state& state, std::string_view command) {
  const busy_scope busy{window};
  if (find_next(window.sheet, state)) {
    // Clears the line, where the text of an earlier failed search may still stand.
    window_show_message(window, "");
    pane_goto_cell(*window.current_pane, state.current);
  } else if (state.error) {
    error_report(window.sheet, report_level::error, report_flags::dialog, command, *state.error);
    return false;
  } else {
    // Finding nothing is no error: the result is true, so OK closes the dialog, while a real error
    // keeps it open.
    window_show_message(window, "No match found in search range");
  }
  return true;
}

void find_again(sheet_window& window, bool backward, std::string_view command) {
  find_state* state = find_state_get(window.sheet);
  // Without a state there is no pattern to search for, so the command does nothing.
  if (state == nullptr) return;
  state->backward = backward;
  go_to_match(window, *state, command);
}

/// The part of the range that the cursor can reach, which locked titles are not.
packed_range past_titles(const pane& view, packed_range range) {
  // Raises row and column of both corners to those of the home cell. With home at C3, A1:F9
  // becomes C3:F9, and A1:B2, which lies wholly in the titles, shrinks to the single cell C3.
  const auto reachable = [home = view.home()](cell_address at) {
    return cell_address{std::max(at.row, home.row), std::max(at.col, home.col)};
  };
  return range_make(reachable(range.first()), reachable(range.last()), range.flags());
}

class find_dialog : public sheet_dialog {
 public:
  explicit find_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "findShell", help_topic::find, find_prefix}} {
    set_values(target_.text, attach_right());
    align_labels({range_.label, target_.label});
    start_in(target_.text);
  }

  // The text can be set before `show` because this class leaves `fill` as the empty one of the
  // base, which does not overwrite it. The target field keeps its last text.
  void show_for(packed_range range) {
    text_set(range_.text, range_to_text(range));
    show();
  }

 private:
  bool apply() override {
    const std::optional<packed_range> range = read_range(range_.text);
    if (!range) return false;
    // The reference leads to the sheet's own state, which is how the later commands find this
    // search. The assignment replaces it whole, so members not named here, such as `backward`, go
    // back to their defaults.
    find_state& state = find_state_reset(sheet());
    state = {.range = *range,
             .by_column = order_.get<sheet_axis>() == sheet_axis::column,
             .stop_at_end = true,
             .mode = mode_.get<match_mode>(),
             .ignore_case = toggle_get(folding_.ignore_case),
             .ignore_accents = toggle_get(folding_.ignore_accents),
             .pattern = text_get(target_.text)};
    return go_to_match(window(), state, find_prefix);
  }

  Widget form_ = create_form(dialog(), "findForm");
  labeled_text range_ = create_range_field(window(), form_, "findRange", range_columns, nullptr);
  labeled_text target_ = create_labeled_text(form_, "findTarget", range_columns, range_.text);
  option_button_group order_{
      form_,
      "findOrder",
      {{"findOrderRowB", sheet_axis::row}, {"findOrderColB", sheet_axis::column}},
      attach_top(target_.text) + attach_left()};
  option_button_group mode_{
      form_,
      "findNumeric",
      {{"findNumericOffB", match_mode::pattern}, {"findNumericOnB", match_mode::condition}},
      attach_top(order_.widget()) + attach_left()};
  folding_toggles folding_{
      window(), form_,
      attach_top(target_.text) +
          arg_list{{XmNleftAttachment, XmATTACH_POSITION}, {XmNleftPosition, toggles_position}}};
};

}  // namespace

void find_dialog_show(sheet_window& window) {
  // A sheet without a used range ends here, even if cells are selected, and the selection stays.
  std::optional<packed_range> range = sheet_get_used_range(window.sheet);
  if (!range) {
    error_report(window.sheet, report_level::error, report_flags::dialog, find_prefix,
                 message::nothing_to_find);
    return;
  }
  if (window.selection.shown) range = window.selection.range;
  // The range has been copied by now, so clearing the selection does not lose it.
  sel_clear(window);
  window_part_get<find_dialog>(window).show_for(past_titles(*window.current_pane, *range));
}

void find_next_cb(sheet_window& window) {
  find_again(window, false, "Find Next");
}

void find_previous_cb(sheet_window& window) {
  find_again(window, true, "Find Previous");
}

}  // namespace norvu::inline ui
