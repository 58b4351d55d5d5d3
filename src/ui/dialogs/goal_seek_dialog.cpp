/*
 * Runs a goal seek in portions, so that a search that does not converge hands control back to the
 * user. Start checks the fields, resets the sheet's record and runs the first portion through
 * `apply`; Continue calls `apply` again on the same record. The state of the search lives in that
 * record, and its status decides the message and which button can be pressed.
 */
#include <fmt/core.h>

#include "engine/edit/goal_seek.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/range_fields.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// The steps of bracketing, and of refining, that one press of a button allows.
constexpr int steps_per_press = 10;
constexpr int cell_columns = 8;

std::string outcome_text(const goalseek_rec& seek) {
  // Counts the refining steps alone, so 0 during an overflow means that the target was still being
  // bracketed.
  const int steps = seek.refine_steps;
  switch (seek.status) {
    case goalseek_status::bad_target: return "Target cell must contain a numeric formula";
    case goalseek_status::bad_variable: return "Variable cell must contain a number";
    case goalseek_status::not_a_number:
      return "Function in target cell produced a non-numeric result";
    case goalseek_status::overflow:
      return fmt::format("Arithmetic overflow occurred while {} target",
                         steps == 0 ? "bracketing" : "seeking");
    case goalseek_status::bracket_limit:
      return fmt::format("Target not bracketed after {} iterations", seek.bracket_steps);
    case goalseek_status::reached:
      // A count of 0 is also worded as 1 iteration.
      return steps <= 1 ? "Target reached in 1 iteration"
                        : fmt::format("Target reached in {} iterations", steps);
    // Also serves `refine_limit`, after which the search can be continued.
    default: return fmt::format("Target not reached after {} iterations", steps);
  }
}

/// OK is labelled Start and Apply is labelled Continue. Neither closes it.
class goal_seek_dialog : public sheet_dialog {
 public:
  explicit goal_seek_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "gsShell", help_topic::goal_seek}} {
    set_values(target_.text, attach_right());
    set_values(value_.text, attach_right());
    align_labels({variable_.label, value_.label});
    start_in(variable_.text);
  }

  // Each opening offers Start, even if a search was paused when the dialog closed.
  void fill() override { offer_continue(false); }
  void goalseek_undone() override { offer_continue(false); }

 private:
  // Exactly one of the two buttons is sensitive: Continue while a search is paused, Start
  // otherwise.
  void offer_continue(bool paused) {
    set_sensitive(XtNameToWidget(dialog(), "OK"), !paused);
    set_sensitive(XtNameToWidget(dialog(), "Apply"), paused);
  }

  // Replaces the inherited method, which would close the dialog after a successful `apply`.
  void on_ok() override {
    const std::optional<cell_address> variable = read_cell(variable_.text);
    if (!variable) return;
    const std::optional<cell_address> target = read_cell(target_.text);
    if (!target) return;
    const std::optional<double> wanted = text_read_number(value_.text);
    if (!wanted) return report(message::target_not_numeric, text_get(value_.text));

    // Comes after all three fields have been read, so a bad entry leaves the record of the
    // previous search untouched.
    goalseek_rec& seek = goalseek_reset(sheet());
    seek.variable = *variable;
    seek.target = *target;
    seek.wanted = *wanted;
    // The status is checked as well as the result, since the first portion may run only from
    // `started`. Any other outcome is shown at once.
    if (goalseek_start(sheet(), seek, {}) && seek.status == goalseek_status::started) {
      apply();
    } else {
      show_outcome(seek);
    }
  }

  bool apply() override {
    const busy_scope busy{window()};
    goalseek_rec& seek = goalseek_get(sheet());
    // No refining step yet means that bracketing is still due. A press after `bracket_limit`
    // allows 10 more steps of it and, if they succeed, up to 10 of refining in the same press.
    // Once refining has begun, bracketing is skipped.
    if (seek.refine_steps == 0) goalseek_bracket(sheet(), steps_per_press, seek);
    if (seek.status == goalseek_status::bracketed || seek.status == goalseek_status::refine_limit) {
      goalseek_refine(sheet(), steps_per_press, seek);
    }
    show_outcome(seek);
    return true;
  }

  void show_outcome(const goalseek_rec& seek) {
    window_show_message(window(), outcome_text(seek));
    offer_continue(seek.status == goalseek_status::bracket_limit ||
                   seek.status == goalseek_status::refine_limit);
  }

  Widget form_ = create_form(dialog(), "gsForm");
  labeled_text variable_ = create_range_field(window(), form_, "gsVariable", cell_columns, nullptr);
  labeled_text target_ =
      create_range_field(window(), form_, "gsTarget", cell_columns, nullptr, variable_.text);
  labeled_text value_ =
      create_range_field(window(), form_, "gsValue", range_columns, variable_.text);
};

}  // namespace

void goalseek_dialog_show(sheet_window& window) {
  dialog_show<goal_seek_dialog>(window);
}

}  // namespace norvu::inline ui
