/*
 * Edits a sheet's recalculation mode and method, its constraint check and its iteration limit.
 * `fill` copies the four settings into the controls, and `apply` writes them back. Constraint
 * checks and iteration do not go with the as-needed method, so `apply` turns such a choice into
 * foreground before it stores anything.
 */
#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/sheet_dialogs.h"

namespace norvu::inline ui {

namespace {

class recalc_options_dialog : public sheet_dialog {
 public:
  explicit recalc_options_dialog(sheet_window& window)
      : sheet_dialog{
            window,
            {dialog_kind::options, "recoptsShell", help_topic::recalc_options, "Recalc Options"}} {
    align_table_labels(column_);
  }

  void fill() override {
    mode_.set(sheet_get_recalc_mode(sheet()));
    method_.set(recalc_get_method(sheet()));
    toggle_set(constraints_, sheet_get_constraint_check(sheet()));
    set_values(limit_, {{XmNvalue, sheet_get_iteration_limit(sheet())}});
  }

 private:
  bool apply() override {
    const bool constraints = toggle_get(constraints_);
    const int limit = get_value<int>(limit_, XmNvalue);
    const bool conflict =
        method_.get<recalc_method>() == recalc_method::as_needed && (constraints || limit > 0);
    // As-needed with constraints off and a limit of 10 reports the iteration message and selects
    // foreground; with constraints on as well, only the constraints message appears.
    if (conflict) {
      report(constraints ? message::constraints_need_foreground
                         : message::iteration_needs_foreground);
      method_.set(recalc_method::foreground);
    }
    sheet_set_recalc_mode(sheet(), mode_.get<recalc_mode>());
    // Read from the menu again, not kept from the test above, so a conflict stores foreground.
    sheet_set_recalc_method(sheet(), method_.get<recalc_method>());
    sheet_set_constraint_check(sheet(), constraints);
    sheet_set_iteration_limit(sheet(), limit);
    // False after a conflict, even though all four settings are stored by then.
    return !conflict;
  }

  // The parent of the controls below, so it must be declared before them.
  Widget column_ = create_column(dialog(), "recoptsForm");
  option_button_group mode_{
      column_,
      "recoptsMode",
      {{"recoptsAutoB", recalc_mode::automatic}, {"recoptsManB", recalc_mode::manual}}};
  option_button_group method_{
      column_,
      "recoptsMeth",
      {{"recoptsAsNeededB", recalc_method::as_needed}, {"recoptsFgB", recalc_method::foreground}}};
  Widget constraints_ = create_toggle_button(column_, "recoptsConstraintB");
  Widget limit_ =
      create_scale(column_, "recoptsIlimitS", max_iteration_limit, {{XmNscaleMultiple, 1}});
};

}  // namespace

void recalcopts_show(sheet_window& window) {
  dialog_show<recalc_options_dialog>(window);
}

void recalcopts_dialog_refresh(sheet_window& window) {
  dialog_refresh<recalc_options_dialog>(window);
}

}  // namespace norvu::inline ui
