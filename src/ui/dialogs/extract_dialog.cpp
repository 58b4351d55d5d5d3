/*
 * Collects a source range, a key cell, a destination and a filter, and hands them to
 * `range_extract` in one call. Opening the dialog touches just the source field, so the others
 * keep their text from the time before. Each address is checked before the engine is called, so a
 * bad one leaves the sheet as it is.
 */
#include "engine/edit/find.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/range_fields.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

class extract_dialog : public sheet_dialog {
 public:
  explicit extract_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::options, "extractShell", help_topic::extract, "Extract"}} {
    set_values(filter_.text, attach_right());
    align_labels({source_.label, key_.label, destination_.label, filter_.label});
    start_in(source_.text);
  }

  void fill() override { field_take_selection(window(), source_.text); }

 private:
  bool apply() override {
    // The fields are read one by one, and the first bad one ends the attempt, so the user gets one
    // error at a time. False keeps the dialog open for a correction.
    const std::optional<packed_range> source = read_range(source_.text);
    if (!source) return false;
    const std::optional<cell_address> key = read_cell(key_.text);
    if (!key) return false;
    const std::optional<packed_range> destination = read_range(destination_.text);
    if (!destination) return false;

    const busy_scope busy{window()};
    // Of the destination the first cell counts, and of the key its column: E1:G9 and C7 are passed
    // on as E1 and column C.
    range_extract(
        sheet(),
        {.source = *source,
         .destination = destination->first(),
         .key_col = key->col,
         .mode = toggle_get(numeric_) ? match_mode::condition : match_mode::pattern,
         .pattern = text_get(filter_.text),
         .cases = toggle_get(folding_.ignore_case) ? case_order::ignored : case_order::byte_order,
         .accents = toggle_get(folding_.ignore_accents) ? accent_order::ignored
                                                        : accent_order::byte_order});
    return true;
  }

  labeled_text range_field(std::string_view name, Widget above) {
    return create_range_field(window(), form_, name, range_columns, above);
  }

  // The order of declaration matters: `range_field` uses the form, and each field hangs below the
  // one created before it.
  Widget form_ = create_form(dialog(), "extractForm");
  labeled_text source_ = range_field("extractRange", nullptr);
  labeled_text key_ = range_field("extractKey", source_.text);
  labeled_text destination_ = range_field("extractDest", key_.text);
  labeled_text filter_ =
      create_labeled_text(form_, "extractFilter", range_columns, destination_.text);
  Widget numeric_ =
      create_toggle_button(form_, "extractNumericB", attach_top(filter_.text) + attach_left());
  folding_toggles folding_{window(), form_, align_top(numeric_) + attach_left(numeric_)};
};

}  // namespace

void extract_dialog_show(sheet_window& window) {
  dialog_show<extract_dialog>(window);
}

}  // namespace norvu::inline ui
