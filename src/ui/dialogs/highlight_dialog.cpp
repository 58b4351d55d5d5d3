/*
 * Edits how three kinds of cells stand out, each with a switch and two colors. One row of controls
 * belongs to each kind, and filling and applying walk the same rows, so a row's kind ties its
 * controls to the sheet's setting. Applying writes all the rows before the sheet is repainted.
 */
#include <array>

#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/view.h"

namespace norvu::inline ui {

namespace {

// The name is a stem for the widget names: `hloptsNeg` gives `hloptsNegB`, `hloptsNegFgColor` and
// `hloptsNegBgColor`. Members are created in the order of their declaration, which sets their
// order in the table.
struct highlight_row {
  highlight_row(Widget table, highlight_kind of_kind, const std::string& name)
      : kind{of_kind},
        toggle{create_toggle_button(table, name + "B")},
        foreground{color_option_menu_create(table, name + "FgColor", default_button::without)},
        background{color_option_menu_create(table, name + "BgColor", default_button::without)} {}

  highlight_kind kind;
  Widget toggle;
  option_button_group foreground;
  option_button_group background;
};

class highlight_dialog : public sheet_dialog {
 public:
  explicit highlight_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "hloptsShell", help_topic::highlight_options}} {
  }

  void fill() override {
    for (const highlight_row& row : rows_) {
      const highlight look = sheet_get_highlight(sheet(), row.kind);
      toggle_set(row.toggle, look.on);
      row.foreground.set(look.colors.foreground);
      row.background.set(look.colors.background);
    }
  }

 private:
  bool apply() override {
    for (const highlight_row& row : rows_) {
      sheet_set_highlight(sheet(), row.kind,
                          {toggle_get(row.toggle), {row.foreground.get(), row.background.get()}});
    }
    // Stands after the loop, so the cells are drawn once with all the new looks.
    view_repaint_all(sheet());
    return true;
  }

  Widget table_ = create_table(dialog(), "hloptsForm", 3);
  // Has to follow the table, which is the parent of the controls. The order of the entries is the
  // order of the rows.
  std::array<highlight_row, 3> rows_{{{table_, highlight_kind::error, "hloptsError"},
                                      {table_, highlight_kind::negative, "hloptsNeg"},
                                      {table_, highlight_kind::constraint, "hloptsConstraint"}}};
};

}  // namespace

void hlopts_show(sheet_window& window) {
  dialog_show<highlight_dialog>(window);
}

void hlopts_refresh(sheet_window& window) {
  dialog_refresh<highlight_dialog>(window);
}

}  // namespace norvu::inline ui
