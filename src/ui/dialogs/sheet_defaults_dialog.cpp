/*
 * Shows and stores the defaults of a sheet: line sizes, grid, cursor movement after an entry,
 * protection and text ordering, together with the window's tool bar. `fill` loads the controls,
 * and `apply` stores them in turn and then calls `fill` again, so the dialog ends up showing what
 * was really kept. The sizes are the only input that can be refused here. A change of the case or
 * accent order also recalculates the sheet, which `apply` does not ask for after the other
 * settings.
 */
#include "engine/recalc/recalc.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/size_text.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/line_sizes.h"
#include "ui/window/window_controls.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

constexpr int size_columns = 8;

/// Brings a toggle level with an option menu beside it.
constexpr int toggle_drop = 5;

option_choices auto_move_choices() {
  using enum auto_move;
  return {{"automOffB", off},
          {"automUpB", up},
          {"automDownB", down},
          {"automLeftB", left},
          {"automRightB", right}};
}

class sheet_defaults_dialog : public sheet_dialog {
 public:
  explicit sheet_defaults_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::options, "sheetDefaultsDialog", help_topic::sheet_defaults}} {
    align_labels({auto_move_.widget(), case_order_.widget(), accent_order_.widget()});
    start_in(width_.text);
  }

  void fill() override {
    text_set(width_.text, size_text(sheet_get_default_size(sheet(), sheet_axis::column)));
    text_set(height_.text, size_text(sheet_get_default_size(sheet(), sheet_axis::row)));
    toggle_set(grid_lines_, sheet_get_grid_lines(sheet()));
    grid_color_.set(sheet_get_grid_color(sheet()));
    auto_move_.set(sheet_get_auto_move(sheet()));
    toggle_set(protection_, sheet_get_protection(sheet()));
    // This one comes from the application's settings, not from the sheet.
    toggle_set(tool_bar_, app_settings().tool_bar);
    case_order_.set(sheet_get_case_order(sheet()));
    accent_order_.set(sheet_get_accent_order(sheet()));
  }

 private:
  /// A size that is refused does not hold back the other settings.
  bool apply() override {
    apply_size(width_.text, sheet_axis::column);
    apply_size(height_.text, sheet_axis::row);
    sheet_set_auto_move(sheet(), auto_move_.get<auto_move>());
    sheet_set_grid_lines(sheet(), toggle_get(grid_lines_));
    sheet_set_grid_color(sheet(), grid_color_.get());
    sheet_set_protection(sheet(), toggle_get(protection_));
    window_show_toolbar(window(), toggle_get(tool_bar_));
    apply_collation();
    window_apply_font(window());
    // A typed 12.579 comes back as 12.57, a size below the least as the least one, and a refused
    // or blank field as the size still in force.
    fill();
    return true;
  }

  void apply_size(Widget field, sheet_axis axis) {
    // A blank field means no change and draws no message.
    if (text_get(field).empty()) return;
    // `size_of_number` accepts `largest` itself, so `max_line_size` is the first size to be
    // refused.
    const int largest = max_line_size(axis) - 1;
    const std::optional<double> number = text_read_number(field);
    // Text that is not a number and a number above the limit both leave the old size and lead to
    // the same message.
    if (const auto size =
            number ? size_of_number(window(), axis, *number, largest) : std::nullopt) {
      sheet_set_default_size(sheet(), axis, *size);
    } else {
      report(illegal_size_message(axis));
    }
  }

  void apply_collation() {
    const auto cases = case_order_.get<case_order>();
    const auto accents = accent_order_.get<accent_order>();
    // `apply` runs this on each use, so unchanged orders leave early and spare a recalculation of
    // the whole sheet.
    if (cases == sheet_get_case_order(sheet()) && accents == sheet_get_accent_order(sheet()))
      return;
    sheet_set_case_order(sheet(), cases);
    sheet_set_accent_order(sheet(), accents);
    // Both orders are in the sheet by now, so the recalculation works with the new pair.
    recalc_note_change(sheet(), whole_sheet);
    recalc_sheet(sheet());
  }

  // The members create their widgets in the order of declaration, and are attached to ones above
  // them. Moving one up past its neighbour would attach it to a widget that does not exist yet.
  Widget form_ = create_form(dialog(), "sdefForm");
  labeled_text width_ = create_labeled_text(form_, "columnWidth", size_columns, nullptr);
  labeled_text height_ =
      create_labeled_text(form_, "rowHeight", size_columns, nullptr, width_.text);
  Widget grid_lines_ = create_toggle_button(form_, "sdefGridB",
                                            attach_top(width_.text, toggle_drop) + attach_left());
  option_button_group grid_color_ =
      color_option_menu_create(form_, "gridColor", default_button::without,
                               attach_top(height_.text) + align_left(height_.label));
  option_button_group auto_move_{form_, "autom", auto_move_choices(),
                                 attach_top(grid_color_.widget()) + attach_left()};
  Widget protection_ = create_toggle_button(
      form_, "sdefProtB", attach_top(grid_color_.widget()) + align_left(height_.label));
  Widget tool_bar_ =
      create_toggle_button(form_, "sdefToolB", attach_top(protection_) + align_left(protection_));
  option_button_group case_order_{form_, "caseOrder", case_order_choices(),
                                  attach_top(tool_bar_) + attach_left()};
  option_button_group accent_order_{form_, "accentOrder", accent_order_choices(),
                                    attach_top(case_order_.widget()) + attach_left()};
};

}  // namespace

void sdefdialog_show(sheet_window& window) {
  dialog_show<sheet_defaults_dialog>(window);
}

void sdefdialog_refresh(sheet_window& window) {
  dialog_refresh<sheet_defaults_dialog>(window);
}

}  // namespace norvu::inline ui
