// Cell Format and Cell Colors: two menus each, for the selected cells.

#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/formatting.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"

namespace norvu::inline ui {

namespace {

/// Edits an attribute that has two parts.
class attribute_dialog : public sheet_dialog {
 public:
  // Splits the attribute into the two menus, in the order in which apply joins them again: format
  // and places, or foreground and background.
  void fill() override {
    const attr_value value = attr_get(target_attributes(window()), kind_);
    first_.set(value.first);
    second_.set(value.second);
  }

 protected:
  attribute_dialog(sheet_window& window, const dialog_spec& spec, attr_kind kind)
      : sheet_dialog{window, spec}, kind_{kind} {}

  // Both parts are written together, so changing one menu also applies what the other one shows to
  // the whole target.
  bool apply() override {
    format_target(window(), kind_, {first_.get(), second_.get()});
    return true;
  }

  attr_kind kind_;
  // Both groups start out without a menu and are assigned in the constructors of the derived
  // classes, once dialog() exists to hold their row. fill and apply therefore need a fully
  // constructed dialog.
  option_button_group first_;
  option_button_group second_;
};

struct cell_format_dialog : attribute_dialog {
  explicit cell_format_dialog(sheet_window& window)
      : attribute_dialog{window,
                         {dialog_kind::options, "fmtDialog", help_topic::cell_format},
                         attr_kind::format} {
    Widget row = create_row(dialog(), "fmtForm");
    // A single cell can fall back on the sheet's default, so this menu offers that choice, unlike
    // the one for the defaults themselves.
    first_ = {row, "format", format_choices(default_button::with)};
    second_ = {row, "places", places_choices()};
  }
};

struct cell_color_dialog : attribute_dialog {
  explicit cell_color_dialog(sheet_window& window)
      : attribute_dialog{window,
                         {dialog_kind::options, "colDialog", help_topic::cell_color},
                         attr_kind::colors} {
    Widget row = create_row(dialog(), "colRC");
    // The order matters: first_ becomes the first part of the colors value, the foreground, and
    // second_ the background.
    first_ = color_option_menu_create(row, "cellfg", default_button::with);
    second_ = color_option_menu_create(row, "cellbg", default_button::with);
  }
};

}  // namespace

void fmtdialog_show(sheet_window& window) {
  dialog_show<cell_format_dialog>(window);
}

void coldialog_show(sheet_window& window) {
  dialog_show<cell_color_dialog>(window);
}

}  // namespace norvu::inline ui
