/*
 * Edits the default cell attributes of a sheet, and the colours of its unprotected cells, in one
 * table of option menus. fill copies the settings into the menus and apply writes every one of
 * them back, changed or not, so an attribute added to one must be added to the other. The menus
 * are members created together with the dialog, and their order of declaration is their order in
 * the table.
 */
#include <algorithm>

#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_choices.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/window_sheet.h"

namespace norvu::inline ui {

namespace {

// These menus set the defaults themselves, so they are built without a button for falling back on
// a default.
constexpr default_button no_default = default_button::without;

class cell_defaults_dialog : public sheet_dialog {
 public:
  explicit cell_defaults_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::options, "cellDefaultsDialog", help_topic::cell_defaults}} {
    // Belongs in the constructor body: by then all the menu members exist as children of table_,
    // and their labels can be measured.
    align_table_labels(table_);
  }

  void fill() override {
    const cell_attrs& defaults = sheet_get_cell_defaults(sheet());
    format_.set(defaults.format);
    places_.set(defaults.places);
    family_.set(defaults.font_family);
    style_.set(defaults.font_style);
    size_.set(defaults.font_size);
    justification_.set(defaults.justification);
    foreground_.set(defaults.colors.foreground);
    background_.set(defaults.colors.background);
    // The menu has no entry for a default, so a value ordered below off is shown as off.
    underline_.set(std::max(defaults.underline, cell_underline::off));
    // Anything but off is shown as on, since the menu offers no third state.
    wrap_.set(defaults.wrap == cell_wrap::off ? cell_wrap::off : cell_wrap::on);
    // The same floor as for the underline, as protection_ has entries for unprotected and locked
    // alone.
    protection_.set(std::max(defaults.protection, cell_protection::unprotected));

    // These colours are not part of cell_attrs, so they are read here, and stored in apply, by
    // calls of their own.
    const color_pair unprotected = sheet_get_unprotected_colors(sheet());
    unprotected_foreground_.set(unprotected.foreground);
    unprotected_background_.set(unprotected.background);
  }

 private:
  bool apply() override {
    // The two parts of a value go in a fixed order: the format before its places, the foreground
    // before the background. The array is complete before the loop starts, so these menus are all
    // read before the first default changes.
    const std::pair<attr_kind, attr_value> defaults[] = {
        {attr_kind::format, {format_.get(), places_.get()}},
        {attr_kind::font_family, {family_.get()}},
        {attr_kind::font_size, {size_.get()}},
        {attr_kind::font_style, {style_.get()}},
        {attr_kind::justification, {justification_.get()}},
        {attr_kind::colors, {foreground_.get(), background_.get()}},
        {attr_kind::protection, {protection_.get()}},
        {attr_kind::wrap, {wrap_.get()}},
        {attr_kind::underline, {underline_.get()}},
    };
    for (const auto& [kind, value] : defaults) sheet_set_cell_default(sheet(), kind, value);
    sheet_set_unprotected_colors(sheet(),
                                 {unprotected_foreground_.get(), unprotected_background_.get()});
    // Follows the loop, so the new font family, size and style are already stored when the window
    // applies its font.
    window_apply_font(window());
    return true;
  }

  // Must stay ahead of the menus, because members are initialised in order of declaration and each
  // menu needs table_ as its parent. Thirteen menus in 7 rows stand two to a row, format beside
  // places first; another pair would need one more row.
  Widget table_ = create_table(dialog(), "cdefForm", 7);
  option_button_group format_{table_, "format", format_choices(no_default)};
  option_button_group places_{table_, "places", places_choices()};
  option_button_group family_{table_, "fontFamily", font_family_choices(no_default)};
  option_button_group style_{table_, "fontStyle", font_style_choices(no_default)};
  option_button_group size_{table_, "fontSize", font_size_choices(no_default)};
  option_button_group underline_{table_, "underline", underline_choices(no_default)};
  option_button_group justification_{table_, "just", justify_choices(no_default)};
  option_button_group wrap_{table_, "wrap", wrap_choices(no_default)};
  option_button_group foreground_ = color_option_menu_create(table_, "cellfg", no_default);
  option_button_group background_ = color_option_menu_create(table_, "cellbg", no_default);
  option_button_group unprotected_foreground_ =
      color_option_menu_create(table_, "protfg", no_default);
  option_button_group unprotected_background_ =
      color_option_menu_create(table_, "protbg", no_default);
  option_button_group protection_{
      table_,
      "dprot",
      {{"dprotOffB", cell_protection::unprotected}, {"dprotOnB", cell_protection::locked}}};
};

}  // namespace

void cdefdialog_show(sheet_window& window) {
  dialog_show<cell_defaults_dialog>(window);
}

void cdefdialog_refresh(sheet_window& window) {
  dialog_refresh<cell_defaults_dialog>(window);
}

}  // namespace norvu::inline ui
