/*
 * Carries four on/off settings between the sheet and a column of toggles. Filling reads them from
 * the sheet, and applying writes them back in one call, so toggling alone changes nothing in the
 * sheet. The functions at the end open the dialog, or fill it again when it is already open.
 */
#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_dialogs.h"

namespace norvu::inline ui {

namespace {

class copy_options_dialog : public sheet_dialog {
 public:
  explicit copy_options_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "cpoptsShell", help_topic::copy_options}} {}

  void fill() override {
    const copy_options options = sheet_get_copy_options(sheet());
    toggle_set(formats_, options.formats);
    toggle_set(fonts_, options.fonts);
    toggle_set(justification_, options.justification);
    toggle_set(colors_, options.colors);
  }

 private:
  bool apply() override {
    // Designated initializers have to follow the order of the fields in `copy_options`, where
    // colors come before justification, unlike the buttons.
    sheet_set_copy_options(sheet(), {.formats = toggle_get(formats_),
                                     .fonts = toggle_get(fonts_),
                                     .colors = toggle_get(colors_),
                                     .justification = toggle_get(justification_)});
    return true;
  }

  // Members are initialized in the order of their declaration, so the column has to stand before
  // the toggles that take it as their parent.
  Widget column_ = create_column(dialog(), "cpoptsForm", {{XmNpacking, XmPACK_COLUMN}});
  Widget formats_ = create_toggle_button(column_, "cpoptsFmtB");
  Widget fonts_ = create_toggle_button(column_, "cpoptsFntB");
  Widget justification_ = create_toggle_button(column_, "cpoptsJstB");
  Widget colors_ = create_toggle_button(column_, "cpoptsColB");
};

}  // namespace

void cpopts_show(sheet_window& window) {
  dialog_show<copy_options_dialog>(window);
}

void cpopts_refresh(sheet_window& window) {
  dialog_refresh<copy_options_dialog>(window);
}

}  // namespace norvu::inline ui
