/*
 * Edits the sheet's settings for which properties vary in new graphs. The five toggles are filled
 * from the sheet, and applying writes all of them back as one set.
 */
#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/graphs/graph_menu.h"

namespace norvu::inline ui {

namespace {

class new_graph_options_dialog : public sheet_dialog {
 public:
  explicit new_graph_options_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::options, "qgoptsShell", help_topic::new_graph_options}} {
  }

  // Replaces whatever the toggles say, so a refresh while the dialog is open drops choices that
  // were not applied.
  void fill() override {
    const new_graph_options options = sheet_get_new_graph_options(sheet());
    toggle_set(markers_, options.vary_markers);
    toggle_set(line_colors_, options.vary_line_colors);
    toggle_set(line_styles_, options.vary_line_styles);
    toggle_set(fill_styles_, options.vary_fill_styles);
    toggle_set(fill_colors_, options.vary_fill_colors);
  }

 private:
  bool apply() override {
    // The whole set is built anew rather than changed in place, so an option added to it needs a
    // toggle here and a line in `fill`, or applying would reset it. The initializers must keep the
    // order in which the fields are declared.
    sheet_set_new_graph_options(sheet(), {.vary_markers = toggle_get(markers_),
                                          .vary_line_colors = toggle_get(line_colors_),
                                          .vary_line_styles = toggle_get(line_styles_),
                                          .vary_fill_styles = toggle_get(fill_styles_),
                                          .vary_fill_colors = toggle_get(fill_colors_)});
    return true;
  }

  // Comes before the toggles because they are created as its children during initialization.
  Widget column_ = create_column(dialog(), "qgoptsForm");
  Widget markers_ = create_toggle_button(column_, "qgoptsMarkerB");
  Widget line_colors_ = create_toggle_button(column_, "qgoptsLineColorB");
  Widget line_styles_ = create_toggle_button(column_, "qgoptsLineStyleB");
  Widget fill_styles_ = create_toggle_button(column_, "qgoptsFillStyleB");
  Widget fill_colors_ = create_toggle_button(column_, "qgoptsFillColorB");
};

}  // namespace

void qgopts_show(sheet_window& window) {
  dialog_show<new_graph_options_dialog>(window);
}

void qgopts_refresh(sheet_window& window) {
  dialog_refresh<new_graph_options_dialog>(window);
}

}  // namespace norvu::inline ui
