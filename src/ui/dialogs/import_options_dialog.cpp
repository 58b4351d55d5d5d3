/*
 * Edits two import settings of the sheet: a threshold for white space and a switch for one word
 * per cell, which makes the threshold irrelevant and its controls insensitive. OK and Apply write
 * both settings, while Reset copies the application's settings to the sheet at once and fills the
 * controls again.
 */
#include <Xm/Form.h>
#include <Xm/SeparatoG.h>

#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/settings/app_settings.h"

namespace norvu::inline ui {

namespace {

constexpr int row_gap = 5;
constexpr int column_gap = 20;
constexpr int max_percent = 100;
constexpr int scale_height = 15;

class import_options_dialog : public sheet_dialog {
 public:
  explicit import_options_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "impDialogShell", help_topic::import_options}} {
    // These attachments name widgets that are created after the ones they are set on, so they
    // cannot be given at creation and wait until all the members exist.
    set_values(one_word_, align_bottom(reset_));
    set_values(threshold_label_, align_top(threshold_) + align_bottom(threshold_));
    add_callback(one_word_, XmNvalueChangedCallback, [this] { update_sensitivity(); });
  }

  void fill() override {
    const import_options options = sheet_get_import_options(sheet());
    set_values(threshold_, {{XmNvalue, options.white_space_threshold}});
    toggle_set(one_word_, options.one_word_per_cell);
    // Needed here because `toggle_set` calls no callbacks, so the one added in the constructor
    // does not run.
    update_sensitivity();
  }

 private:
  bool apply() override {
    // The values go by position: the threshold first, then the switch.
    sheet_set_import_options(sheet(),
                             {get_value<int>(threshold_, XmNvalue), toggle_get(one_word_)});
    return true;
  }

  void update_sensitivity() {
    for (Widget each : {threshold_label_, threshold_}) set_sensitive(each, !toggle_get(one_word_));
  }

  // Takes effect without OK, and Cancel does not bring the former settings back. Filling
  // afterwards makes the controls show the new ones.
  void reset() {
    impopts_reset(window());
    fill();
  }

  // Each control is placed against an earlier one, so the members have to keep this order.
  Widget form_ =
      create_managed(XmCreateForm, dialog(), "impDialogForm",
                     {{XmNverticalSpacing, row_gap}, {XmNhorizontalSpacing, column_gap}});
  Widget one_word_ =
      create_toggle_button(form_, "impOneB", attach_top(nullptr, row_gap) + attach_left());
  Widget reset_ = create_push_button(
      form_, "impResetB", [this] { reset(); },
      attach_top(nullptr, row_gap) + attach_left(one_word_, column_gap));
  Widget separator_ = create_managed(XmCreateSeparatorGadget, form_, "impSep",
                                     attach_top(reset_, row_gap) + attach_left() + attach_right());
  Widget threshold_label_ = create_label(form_, "impWtL", attach_left());
  Widget threshold_ =
      create_scale(form_, "impWtS", max_percent,
                   arg_list{{XmNscaleHeight, scale_height}} + attach_top(separator_, row_gap) +
                       attach_left(threshold_label_, column_gap) + attach_right());
};

}  // namespace

void impopts_show(sheet_window& window) {
  dialog_show<import_options_dialog>(window);
}

void impopts_dialog_refresh(sheet_window& window) {
  dialog_refresh<import_options_dialog>(window);
}

// Leaves an open dialog as it is; a caller that wants it to follow has to refresh it.
void impopts_reset(sheet_window& window) {
  sheet_set_import_options(window.sheet, app_settings().sheet.importing);
}

}  // namespace norvu::inline ui
